// The way out to the host application's Java side: static method calls by class path
// ("a/b/C"), method name and JNI signature, with string, int and bool arguments.
//
// With a Java virtual machine set (the library's load entry hands it over), a call attaches
// the calling thread when needed (and detaches it again when that thread ends), looks the
// class and method up, calls, and deletes every local reference it made (argument strings,
// the class, a returned object) before returning. Strings go to Java as UTF-16 decoded from
// our UTF-8. A class or method that the host lacks is not an error for the caller: any Java
// exception from the look-up is cleared and the call returns false, silently. An exception
// thrown by the Java method itself is cleared and logged; the call still counts as found.
//
// Without a virtual machine (the host stand-in, tests) every call goes to the recording
// host (platform/RecordingJavaHost.hpp) instead, which records it and can play a missing
// class or method.
//
// Argument lists are checked against the signature: a mismatch is a caller mistake.
// Only JavaBridge.cpp sees <jni.h>; the VM and environment cross this header as void*.
// The VM pointer is kept atomically: safe on any thread.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One argument of a Java call. Implicit from text, int and bool so calls read like
// `callStaticVoid(cls, "share", "(Ljava/lang/String;)V", {"Image_Save.png"})`.
struct JavaArg {
    enum class Kind { String, Int, Bool };

    JavaArg(const char* value) : kind(Kind::String), text(value) {}         // NOLINT: implicit on purpose
    JavaArg(std::string_view value) : kind(Kind::String), text(value) {}    // NOLINT
    JavaArg(const std::string& value) : kind(Kind::String), text(value) {}  // NOLINT
    JavaArg(int value) : kind(Kind::Int), number(value) {}                  // NOLINT
    JavaArg(bool value) : kind(Kind::Bool), flag(value) {}                  // NOLINT

    // As the recording host writes it: the text itself, a decimal number, "true"/"false".
    std::string toString() const;

    Kind kind;
    std::string text;
    int number = 0;
    bool flag = false;
};

class JavaBridge {
public:
    // The library's load entry passes its JavaVM*; nullptr goes back to the recording host.
    static void setJavaVM(void* vm);
    static void* javaVM();
    static bool hasJavaVM();
    // The JNIEnv* for the calling thread, attaching it when needed; nullptr without a VM or
    // when attaching fails (logged).
    static void* environment();

    // Calls a static method returning void ('V'). Returns false when the class or method
    // is missing.
    [[nodiscard]] static bool callStaticVoid(std::string_view classPath, std::string_view method,
                                             std::string_view signature, std::initializer_list<JavaArg> args = {});
    // Calls a static method returning an object; the object is dropped at once. Returns
    // false when the class or method is missing.
    [[nodiscard]] static bool callStaticObject(std::string_view classPath, std::string_view method,
                                               std::string_view signature, std::initializer_list<JavaArg> args = {});
};

}  // namespace eng
