// Scope guards for what a JNI call hands out and must be given back: a local reference
// (deleted when the guard goes, so a long-lived native thread does not fill the VM's local
// table) and a read-only pin of a Java array's elements (released without copying back).
// Only for the files that see <jni.h>: the Java bridge and the library's exported entries.
#pragma once

#include <jni.h>

#include <type_traits>
#include <utility>

namespace eng {

template <class T>
class JniLocalRef {
public:
    JniLocalRef() = default;
    JniLocalRef(JNIEnv* env, T ref) : m_env(env), m_ref(ref) {}
    ~JniLocalRef() { reset(); }
    JniLocalRef(JniLocalRef&& o) noexcept : m_env(o.m_env), m_ref(std::exchange(o.m_ref, nullptr)) {}
    JniLocalRef& operator=(JniLocalRef&& o) noexcept {
        if (this != &o) {
            reset();
            m_env = o.m_env;
            m_ref = std::exchange(o.m_ref, nullptr);
        }
        return *this;
    }
    JniLocalRef(const JniLocalRef&) = delete;
    JniLocalRef& operator=(const JniLocalRef&) = delete;

    T get() const { return m_ref; }
    explicit operator bool() const { return m_ref != nullptr; }
    void reset() {
        if (m_ref) m_env->DeleteLocalRef(std::exchange(m_ref, nullptr));
    }

private:
    JNIEnv* m_env = nullptr;
    T m_ref = nullptr;
};

namespace jni_detail {
inline jint* pin(JNIEnv* env, jintArray a) { return env->GetIntArrayElements(a, nullptr); }
inline void unpin(JNIEnv* env, jintArray a, jint* p) { env->ReleaseIntArrayElements(a, p, JNI_ABORT); }
inline jfloat* pin(JNIEnv* env, jfloatArray a) { return env->GetFloatArrayElements(a, nullptr); }
inline void unpin(JNIEnv* env, jfloatArray a, jfloat* p) { env->ReleaseFloatArrayElements(a, p, JNI_ABORT); }
}  // namespace jni_detail

// The elements of `array`, pinned for reading while the guard lives. Null when the pin
// failed, which leaves an OutOfMemoryError pending: no other array may be pinned then.
template <class Array>
class JniReadOnlyElements {
public:
    using Element = std::remove_pointer_t<decltype(jni_detail::pin(nullptr, Array{}))>;

    // With `pin` false nothing is pinned (another pin failed before).
    JniReadOnlyElements(JNIEnv* env, Array array, bool pin = true)
        : m_env(env), m_array(array), m_elements(pin ? jni_detail::pin(env, array) : nullptr) {}
    ~JniReadOnlyElements() {
        if (m_elements) jni_detail::unpin(m_env, m_array, m_elements);
    }
    JniReadOnlyElements(const JniReadOnlyElements&) = delete;
    JniReadOnlyElements& operator=(const JniReadOnlyElements&) = delete;

    const Element* get() const { return m_elements; }
    explicit operator bool() const { return m_elements != nullptr; }
    const Element& operator[](jsize i) const { return m_elements[i]; }

private:
    JNIEnv* m_env;
    Array m_array;
    Element* m_elements;
};

}  // namespace eng
