// The exported touch entries driven through a stand-in JNI environment: a table of functions
// that hands out the host's three parallel arrays, can fail any one pin the way a VM out of
// memory does (null, with an OutOfMemoryError pending), and notes every call made while an
// exception is pending, which JNI forbids for all but a few functions.
#include <jni.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "AppFixture.hpp"
#include "common/HostNames.hpp"
#include "director/Director.hpp"
#include "scene/Layer.hpp"
#include "scene/Scene.hpp"
#include "support/TouchRecorder.hpp"

extern "C" JNIEXPORT void JNICALL LUMESCA_JNI_RENDERER(nativeTouchesBegin)(JNIEnv*, jobject, jintArray, jfloatArray,
                                                                           jfloatArray);

namespace lumesca::testing {
namespace {

struct FakeJava {
    std::vector<jint> ids;
    std::vector<jfloat> xs, ys;
    const void* failing = nullptr;  // the array whose pin fails
    bool pending = false;
    int callsWhilePending = 0;
    std::vector<const void*> pinned;  // pinned and not yet released
    std::vector<jint> releaseModes;
};

// The table an environment points at, by whichever name the <jni.h> at hand gives it (the
// JDK's and the NDK's differ).
using FunctionTable = std::remove_const_t<std::remove_pointer_t<decltype(JNIEnv::functions)>>;

FakeJava g_java;
_jintArray g_idsArray;
_jfloatArray g_xsArray, g_ysArray;

void noteCall() {
    if (g_java.pending) ++g_java.callsWhilePending;
}

template <class T>
T* pin(const void* array, std::vector<T>& values) {
    noteCall();
    if (array == g_java.failing) {
        g_java.pending = true;
        return nullptr;
    }
    g_java.pinned.push_back(array);
    return values.data();
}

// Releasing and the exception functions are the ones JNI allows with an exception pending.
void unpin(const void* array, jint mode) {
    auto it = std::find(g_java.pinned.begin(), g_java.pinned.end(), array);
    ASSERT_NE(it, g_java.pinned.end()) << "released an array that was not pinned";
    g_java.pinned.erase(it);
    g_java.releaseModes.push_back(mode);
}

FunctionTable makeFunctions() {
    FunctionTable f{};
    f.GetArrayLength = [](JNIEnv*, jarray a) -> jsize {
        noteCall();
        if (a == &g_idsArray) return static_cast<jsize>(g_java.ids.size());
        return static_cast<jsize>(a == &g_xsArray ? g_java.xs.size() : g_java.ys.size());
    };
    f.GetIntArrayElements = [](JNIEnv*, jintArray a, jboolean*) { return pin(a, g_java.ids); };
    f.GetFloatArrayElements = [](JNIEnv*, jfloatArray a, jboolean*) {
        return pin(a, a == &g_xsArray ? g_java.xs : g_java.ys);
    };
    f.ReleaseIntArrayElements = [](JNIEnv*, jintArray a, jint*, jint mode) { unpin(a, mode); };
    f.ReleaseFloatArrayElements = [](JNIEnv*, jfloatArray a, jfloat*, jint mode) { unpin(a, mode); };
    f.ExceptionClear = [](JNIEnv*) { g_java.pending = false; };
    f.ExceptionCheck = [](JNIEnv*) -> jboolean { return g_java.pending ? JNI_TRUE : JNI_FALSE; };
    return f;
}

class JniEntryTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        m_recorder = eng::testing::TouchRecorder::create();
        eng::Director::instance().runningScene()->addChild(m_recorder);
        g_java = FakeJava{};
        m_functions = makeFunctions();
        m_env.functions = &m_functions;
    }

    eng::testing::TouchRecorder* m_recorder = nullptr;
    FunctionTable m_functions{};
    JNIEnv m_env{};
};

TEST_F(JniEntryTest, TouchArraysAreReleasedAndNoExceptionIsLeftOrIgnored) {
    struct Case {
        const char* name;
        const void* failing;
        std::size_t xCount;
        std::vector<int> heardIds;
    };
    const std::vector<Case> cases = {
        {"all pinned", nullptr, 2, {7, 3}}, {"a short array bounds the event", nullptr, 1, {7}},
        {"ids fail", &g_idsArray, 2, {}},   {"xs fail", &g_xsArray, 2, {}},
        {"ys fail", &g_ysArray, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_java = FakeJava{};
        g_java.ids = {7, 3};
        g_java.xs = {100, 10};
        g_java.ys = {200, 20};
        g_java.xs.resize(c.xCount);
        g_java.failing = c.failing;
        m_recorder->heard.clear();

        LUMESCA_JNI_RENDERER(nativeTouchesBegin)(&m_env, nullptr, &g_idsArray, &g_xsArray, &g_ysArray);
        frames(1);

        EXPECT_EQ(g_java.callsWhilePending, 0);
        EXPECT_FALSE(g_java.pending);
        EXPECT_TRUE(g_java.pinned.empty());
        for (const jint mode : g_java.releaseModes) EXPECT_EQ(mode, JNI_ABORT);  // read only: nothing copied back
        EXPECT_EQ(m_recorder->ids(eng::TouchPhase::Began), c.heardIds);
        if (!m_recorder->heard.empty()) {
            EXPECT_EQ(m_recorder->heard.front().view, eng::Vec2(100, 200));
        }
    }
}

}  // namespace
}  // namespace lumesca::testing
