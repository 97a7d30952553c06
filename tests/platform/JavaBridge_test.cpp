/*
 * Runs JavaBridge with no Java VM set, where static calls go to RecordingJavaHost instead and are
 * kept as JavaCallRecord entries. Tests make calls, then inspect the records for arguments as
 * text, whether the target was found and whether an object is returned. Classes and methods can be
 * marked missing to exercise the failure path. The VM pointer, the records and the missing marks
 * are shared by the whole process, so they have to be put back between tests.
 */
#include <gtest/gtest.h>

#include "platform/JavaBridge.hpp"
#include "platform/RecordingJavaHost.hpp"
#include "support/LogCapture.hpp"

namespace eng {
namespace {

constexpr const char* kMain = "com/example/host/Main";
constexpr const char* kBridge = "com/example/host/jni/Bridge";

// Clears the recorder on both sides of each test, so leftovers cannot shift the call counts and
// indexes used here.
class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a VM still set, calls would not reach the recorder. A fatal failure in SetUp keeps
        // the test body from running.
        ASSERT_FALSE(JavaBridge::hasJavaVM());
        RecordingJavaHost::clearCalls();
        RecordingJavaHost::clearMissing();
    }
    void TearDown() override {
        RecordingJavaHost::clearCalls();
        RecordingJavaHost::clearMissing();
    }
    testing::LogCapture m_log;
};

TEST_F(JavaBridgeTest, WithoutVmCallsAreRecordedWithArgumentsAsText) {
    EXPECT_TRUE(
        JavaBridge::callStaticVoid(kBridge, "SaveImageAndroidJNI", "(Ljava/lang/String;)V", {"Image_Save.png"}));
    EXPECT_TRUE(JavaBridge::callStaticVoid(kMain, "mixed", "(Ljava/lang/String;IZ)V", {"a b", -3, true}));
    EXPECT_TRUE(JavaBridge::callStaticObject(kMain, "getInstance", "()Lcom/example/host/Main;"));
    const auto calls = RecordingJavaHost::calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], (JavaCallRecord{
                            kBridge, "SaveImageAndroidJNI", "(Ljava/lang/String;)V", {"Image_Save.png"}, true, false}));
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"a b", "-3", "true"}));
    EXPECT_TRUE(calls[2].returnsObject);
    EXPECT_EQ(JavaBridge::environment(), nullptr);
}

TEST_F(JavaBridgeTest, MissingClassOrMethodIsSilentAndRecordedNotFoundAndTheNextCallWorks) {
    RecordingJavaHost::setClassMissing(kBridge);
    // A method is marked by class and name joined with a dot, so other methods of the same class
    // stay available.
    RecordingJavaHost::setMethodMissing(std::string(kMain) + ".requestReview");

    EXPECT_FALSE(
        JavaBridge::callStaticVoid(kBridge, "SaveImageAndroidJNI", "(Ljava/lang/String;)V", {"Image_Save.png"}));
    EXPECT_FALSE(JavaBridge::callStaticVoid(kMain, "requestReview", "()V"));
    EXPECT_TRUE(JavaBridge::callStaticVoid(kMain, "displayInterstitial", "()V"));  // same class, other method
    EXPECT_TRUE(JavaBridge::callStaticObject(kMain, "getInstance", "()Lcom/example/host/Main;"));

    // takeCalls hands over the records and empties the recorder, as the later check on calls()
    // confirms. Failed calls are recorded too, hence four entries.
    const auto calls = RecordingJavaHost::takeCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_FALSE(calls[0].found);
    EXPECT_FALSE(calls[1].found);
    EXPECT_TRUE(calls[2].found);
    EXPECT_TRUE(calls[3].found);
    EXPECT_TRUE(m_log.lines().empty());
    EXPECT_TRUE(RecordingJavaHost::calls().empty());

    RecordingJavaHost::clearMissing();
    EXPECT_TRUE(JavaBridge::callStaticVoid(kMain, "requestReview", "()V"));
}

TEST_F(JavaBridgeTest, SetJavaVmIsVisibleAndNullGoesBackToTheRecordingHost) {
    int fakeVm = 0;  // never dereferenced: no call is made while it is set
    JavaBridge::setJavaVM(&fakeVm);
    EXPECT_TRUE(JavaBridge::hasJavaVM());
    EXPECT_EQ(JavaBridge::javaVM(), &fakeVm);
    // Has to come before the next call, which would otherwise treat the address of a plain int as
    // a VM.
    JavaBridge::setJavaVM(nullptr);
    EXPECT_FALSE(JavaBridge::hasJavaVM());
    EXPECT_TRUE(JavaBridge::callStaticVoid(kMain, "displayInterstitial", "()V"));
    EXPECT_EQ(RecordingJavaHost::calls().size(), 1u);
}

#ifndef NDEBUG
TEST_F(JavaBridgeTest, ArgumentsThatDoNotMatchTheSignatureAreCallerMistakes) {
    EXPECT_DEATH((void)JavaBridge::callStaticVoid(kBridge, "SaveImageAndroidJNI", "(Ljava/lang/String;)V", {}),
                 "argument count");
    EXPECT_DEATH((void)JavaBridge::callStaticVoid(kMain, "f", "(I)V", {true}), "argument type");
    EXPECT_DEATH((void)JavaBridge::callStaticVoid(kMain, "getInstance", "()Lcom/example/host/Main;"), "return type");
}
#endif

}  // namespace
}  // namespace eng
