#include "platform/JavaBridge.hpp"

#include <jni.h>

#include "base/Log.hpp"
#include "platform/JniRefs.hpp"
#include "platform/RecordingJavaHost.hpp"

#include <atomic>
#include <cassert>
#include <cstdint>

namespace eng {
namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// Detaches, at thread exit, a thread that we attached: a thread that ends while attached
// leaks its Java peer, and some VMs abort on it.
struct AttachedThread {
    // Stays null on a thread that was already attached when it came here, such as one started by
    // Java, so that attachment is left to its owner.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

#ifndef NDEBUG
// The parameter kinds of a JNI signature, each of which must be one that JavaArg carries.
// Returns false for anything else; `returnKind` is the first character after ')'.
bool parseSignature(std::string_view sig, std::vector<JavaArg::Kind>& params, char& returnKind) {
    if (sig.size() < 3 || sig.front() != '(') return false;
    std::size_t i = 1;
    constexpr std::string_view kString = "Ljava/lang/String;";
    // For "(ILjava/lang/String;)V" this pushes Int at index 1 and String at 2, then skips 18
    // characters to the ')' at 20; returnKind becomes 'V'.
    while (i < sig.size() && sig[i] != ')') {
        if (sig[i] == 'I') {
            params.push_back(JavaArg::Kind::Int);
            ++i;
        } else if (sig[i] == 'Z') {
            params.push_back(JavaArg::Kind::Bool);
            ++i;
        } else if (sig.substr(i, kString.size()) == kString) {
            params.push_back(JavaArg::Kind::String);
            i += kString.size();
        } else {
            return false;
        }
    }
    // Holds both when no ')' was found and when nothing follows it, so the read below stays in
    // range.
    if (i + 1 >= sig.size()) return false;
    returnKind = sig[i + 1];
    return true;
}

#endif

// A jvalue has no tag for the member that was filled, so a mismatch has to be caught here, before
// the conversion. With NDEBUG the body is empty.
void checkCall([[maybe_unused]] std::string_view sig, [[maybe_unused]] std::initializer_list<JavaArg> args,
               [[maybe_unused]] bool returnsObject) {
#ifndef NDEBUG
    std::vector<JavaArg::Kind> params;
    char returnKind = 0;
    assert(parseSignature(sig, params, returnKind) && "Java call: signature not understood (String, int, bool only)");
    assert(params.size() == args.size() && "Java call: argument count differs from the signature");
    std::size_t n = 0;
    for (const JavaArg& a : args) {
        assert(a.kind == params[n++] && "Java call: argument type differs from the signature");
    }
    assert((returnsObject ? (returnKind == 'L' || returnKind == '[') : returnKind == 'V') &&
           "Java call: return type differs from the call used");
#endif
}

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD rather than stopping the call.
std::vector<jchar> toUtf16(std::string_view s) {
    std::vector<jchar> out;
    // Enough for any input: no sequence gives more units than it has bytes, and four bytes give
    // two.
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::uint32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else if (b >= 0xC2 && b <= 0xF4) {
            len = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
            // E2 82 AC starts as 2, grows to 0x82 and ends as 0x20AC.
            std::uint32_t v = b & (0x3F >> (len - 1));
            bool ok = i + len <= s.size();
            for (std::size_t k = 1; ok && k < len; ++k) {
                const auto c = static_cast<unsigned char>(s[i + k]);
                ok = (c & 0xC0) == 0x80;
                v = (v << 6) | (c & 0x3F);
            }
            const std::uint32_t minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
            // Refuses overlong forms and surrogates spelled as UTF-8. On failure only the lead
            // byte is consumed and the rest is read again: E2 82 41 gives U+FFFD twice, then 'A'.
            if (ok && v >= minimum && v <= 0x10FFFF && (v < 0xD800 || v > 0xDFFF))
                cp = v;
            else
                len = 1;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<jchar>(cp));
        }
        i += len;
    }
    return out;
}

// The NDK's <jni.h> declares AttachCurrentThread's out parameter JNIEnv**, the JDK's void**:
// the call takes whichever the header at hand declares.
template <class Vm>
jint attachThread(Vm* vm, JNIEnv** env) {
    if constexpr (requires(Vm * v, JNIEnv * *e) { v->AttachCurrentThread(e, nullptr); })
        return vm->AttachCurrentThread(env, nullptr);
    else
        return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
}

JNIEnv* threadEnvironment() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) {
        log("java", "cannot get the JNI environment for this thread");
        return nullptr;
    }
    const jint attached = attachThread(vm, &env);
    if (attached != JNI_OK) {
        log("java", "cannot attach this thread to the Java VM");
        return nullptr;
    }
    t_attached.vm = vm;
    return env;
}

JavaCallRecord recordOf(std::string_view cls, std::string_view method, std::string_view sig,
                        std::initializer_list<JavaArg> args, bool returnsObject) {
    JavaCallRecord r{std::string(cls), std::string(method), std::string(sig), {}, true, returnsObject};
    for (const JavaArg& a : args) r.args.push_back(a.toString());
    return r;
}

bool callStatic(std::string_view cls, std::string_view method, std::string_view sig,
                std::initializer_list<JavaArg> args, bool returnsObject) {
    checkCall(sig, args, returnsObject);
    if (!g_vm.load()) return RecordingJavaHost::record(recordOf(cls, method, sig, args, returnsObject));

    JNIEnv* env = threadEnvironment();
    if (!env) return false;
    const std::string clsZ(cls), methodZ(method), sigZ(sig);
    // A JNI call with an exception pending is undefined; an earlier one must not spill here.
    if (env->ExceptionCheck()) env->ExceptionClear();

    // Every local reference goes when this call returns: the engine thread never returns to
    // Java, so nothing else would free them.
    const JniLocalRef<jclass> klass(env, env->FindClass(clsZ.c_str()));
    if (!klass) {
        env->ExceptionClear();  // NoClassDefFoundError: the host simply lacks it
        return false;
    }
    jmethodID id = env->GetStaticMethodID(klass.get(), methodZ.c_str(), sigZ.c_str());
    if (!id) {
        env->ExceptionClear();  // NoSuchMethodError
        return false;
    }

    std::vector<jvalue> values(args.size());
    std::vector<JniLocalRef<jstring>> strings;
    strings.reserve(args.size());
    std::size_t n = 0;
    for (const JavaArg& a : args) {
        jvalue& v = values[n++];
        switch (a.kind) {
            case JavaArg::Kind::String: {
                const std::vector<jchar> utf16 = toUtf16(a.text);
                JniLocalRef<jstring> s(env, env->NewString(utf16.data(), static_cast<jsize>(utf16.size())));
                if (!s) {  // out of Java memory: skip the call rather than pass a null
                    env->ExceptionClear();
                    log("java",
                        std::string("cannot make a string argument for ").append(clsZ).append(".").append(methodZ));
                    return true;
                }
                v.l = s.get();
                strings.push_back(std::move(s));
                break;
            }
            case JavaArg::Kind::Int: v.i = static_cast<jint>(a.number); break;
            case JavaArg::Kind::Bool: v.z = a.flag ? JNI_TRUE : JNI_FALSE; break;
        }
    }

    if (returnsObject) {
        const JniLocalRef<jobject> result(env, env->CallStaticObjectMethodA(klass.get(), id, values.data()));
    } else {
        env->CallStaticVoidMethodA(klass.get(), id, values.data());
    }
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        log("java", "exception thrown by " + clsZ + "." + methodZ);
    }
    return true;
}

}  // namespace

std::string JavaArg::toString() const {
    switch (kind) {
        case Kind::String: return text;
        case Kind::Int: return std::to_string(number);
        case Kind::Bool: return flag ? "true" : "false";
    }
    return {};
}

// Threads attached earlier are unaffected: each guard detaches from the VM it recorded.
void JavaBridge::setJavaVM(void* vm) { g_vm.store(static_cast<JavaVM*>(vm)); }

void* JavaBridge::javaVM() { return g_vm.load(); }

bool JavaBridge::hasJavaVM() { return g_vm.load() != nullptr; }

void* JavaBridge::environment() { return threadEnvironment(); }

bool JavaBridge::callStaticVoid(std::string_view classPath, std::string_view method, std::string_view signature,
                                std::initializer_list<JavaArg> args) {
    return callStatic(classPath, method, signature, args, false);
}

bool JavaBridge::callStaticObject(std::string_view classPath, std::string_view method, std::string_view signature,
                                  std::initializer_list<JavaArg> args) {
    return callStatic(classPath, method, signature, args, true);
}

}  // namespace eng
