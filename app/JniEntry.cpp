// The library's exported JNI functions: thin wrappers that turn Java arguments into plain
// values and call the entry points of Entry.hpp. The only game file that sees <jni.h>.
#include <jni.h>

#include <algorithm>
#include <vector>

#include "app/Entry.hpp"
#include "common/HostNames.hpp"
#include "platform/JniRefs.hpp"

static_assert(JNI_VERSION_1_4 == 0x00010004, "the load entry reports JNI 1.4");

namespace {

// The host sends one event as three parallel arrays; a short array bounds the event.
// Elements are only read, so they are released without copying back. A failed pin leaves an
// OutOfMemoryError pending, and no further array may be pinned while it is: the next pin is
// only tried after the previous one succeeded.
void forwardTouches(JNIEnv* env, eng::TouchPhase phase, jintArray ids, jfloatArray xs, jfloatArray ys) {
    if (!env || !ids || !xs || !ys) return;
    const jsize count = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    std::vector<eng::TouchPoint> points;
    {
        const eng::JniReadOnlyElements idValues(env, ids);
        const eng::JniReadOnlyElements xValues(env, xs, static_cast<bool>(idValues));
        const eng::JniReadOnlyElements yValues(env, ys, static_cast<bool>(xValues));
        if (yValues) {
            points.reserve(static_cast<std::size_t>(count));
            for (jsize i = 0; i < count; ++i) points.push_back({idValues[i], {xValues[i], yValues[i]}});
        } else {
            env->ExceptionClear();  // out of Java memory: drop the event rather than leave it pending
        }
    }  // unpinned here, the last pinned first
    if (!points.empty()) lumesca::entry::touches(phase, points);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) { return lumesca::entry::onLoad(vm); }

// ---- the renderer

JNIEXPORT void JNICALL LUMESCA_JNI_RENDERER(nativeInit)(JNIEnv*, jobject, jint width, jint height) {
    lumesca::entry::nativeInit(width, height);
}

JNIEXPORT void JNICALL LUMESCA_JNI_RENDERER(nativeRender)(JNIEnv*, jobject) { lumesca::entry::renderFrame(); }

JNIEXPORT void JNICALL LUMESCA_JNI_RENDERER(nativeTouchesBegin)(JNIEnv* env, jobject, jintArray ids, jfloatArray xs,
                                                                jfloatArray ys) {
    forwardTouches(env, eng::TouchPhase::Began, ids, xs, ys);
}

JNIEXPORT void JNICALL LUMESCA_JNI_RENDERER(nativeTouchesMove)(JNIEnv* env, jobject, jintArray ids, jfloatArray xs,
                                                               jfloatArray ys) {
    forwardTouches(env, eng::TouchPhase::Moved, ids, xs, ys);
}

JNIEXPORT void JNICALL LUMESCA_JNI_RENDERER(nativeTouchesEnd)(JNIEnv* env, jobject, jintArray ids, jfloatArray xs,
                                                              jfloatArray ys) {
    forwardTouches(env, eng::TouchPhase::Ended, ids, xs, ys);
}

JNIEXPORT void JNICALL LUMESCA_JNI_RENDERER(nativeTouchesCancel)(JNIEnv* env, jobject, jintArray ids, jfloatArray xs,
                                                                 jfloatArray ys) {
    forwardTouches(env, eng::TouchPhase::Cancelled, ids, xs, ys);
}

JNIEXPORT void JNICALL LUMESCA_JNI_RENDERER(nativeKeyBack)(JNIEnv*, jobject) { lumesca::entry::backKey(); }

JNIEXPORT void JNICALL LUMESCA_JNI_RENDERER(nativeOnPause)(JNIEnv*, jobject) { lumesca::entry::pause(); }

JNIEXPORT void JNICALL LUMESCA_JNI_RENDERER(nativeOnResume)(JNIEnv*, jobject) { lumesca::entry::resume(); }

// ---- the host's bridge class (its callbacks may come on any thread)

JNIEXPORT void JNICALL LUMESCA_JNI_BRIDGE(isAdColonyAdAvailable)(JNIEnv*, jobject) {
    lumesca::entry::adColonyAdAvailable();
}

JNIEXPORT void JNICALL LUMESCA_JNI_BRIDGE(AdColonyVideoShown)(JNIEnv*, jobject) {
    lumesca::entry::adColonyVideoShown();
}

JNIEXPORT void JNICALL LUMESCA_JNI_BRIDGE(ScaleMyView)(JNIEnv*, jobject) { lumesca::entry::scaleMyView(); }

JNIEXPORT void JNICALL LUMESCA_JNI_BRIDGE(saveShareCallback)(JNIEnv*, jobject) { lumesca::entry::saveShareCallback(); }

}  // extern "C"
