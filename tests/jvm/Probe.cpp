// The JVM test's probe: a few native methods of com.lumesca.jvmtest.Probe that look into the
// game library sharing the process. It links against liblumesca.so, so every engine call
// here reaches the very state the game runs on (one director, one store, one audio log).
#include <jni.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "audio/Audio.hpp"
#include "base/Make.hpp"
#include "common/HostCalls.hpp"
#include "common/demoClass.hpp"
#include "director/Director.hpp"
#include "input/Touch.hpp"
#include "input/TouchDispatcher.hpp"
#include "platform/FileSystem.hpp"
#include "platform/JavaBridge.hpp"
#include "platform/MessageBox.hpp"
#include "scene/Layer.hpp"
#include "scene/Scene.hpp"
#include "storage/SettingsStore.hpp"

namespace {

// Guards g_input, which the recorder fills from engine callbacks and takeInput empties on whatever
// thread Java calls it from.
std::mutex g_inputMutex;
std::vector<std::string> g_input;

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Hears every touch before any layer of the game does (single-touch, first priority, claims
// and never swallows), and the back key.
class InputRecorder : public eng::Layer {
    friend class eng::Making;

public:
    static InputRecorder* create() { return eng::make<InputRecorder>(); }
    bool touchBegan(eng::Touch* touch) override {
        record("began", touch);
        // A single-touch handler that refuses a touch hears none of its later phases, so the
        // recorder must claim to see moved, ended and cancelled.
        return true;
    }
    void touchMoved(eng::Touch* touch) override { record("moved", touch); }
    void touchEnded(eng::Touch* touch) override { record("ended", touch); }
    void touchCancelled(eng::Touch* touch) override { record("cancelled", touch); }
    void backKeyPressed() override { push("back"); }

protected:
    // Lower priorities are served first, hence the large negative number. Swallowing must stay
    // off, or the game's own layers would no longer get the touches being recorded.
    void registerTouchHandler() override { eng::TouchDispatcher::instance().addSingleHandler(this, -100000, false); }

private:
    static void push(std::string line) {
        std::lock_guard lock(g_inputMutex);
        g_input.push_back(std::move(line));
    }
    // Writes phase, id, x and y separated by spaces: touch 1 beginning at (100, 200) becomes
    // "began 1 100 200".
    static void record(const char* phase, const eng::Touch* touch) {
        const eng::Vec2 p = touch->location();
        push(std::string(phase) + " " + std::to_string(touch->id()) + " " + number(p.x) + " " + number(p.y));
    }
};

// Builds a Java string array; an empty list gives an array of length zero, not null. Each string's
// local reference is dropped once the array holds it, since a long list could otherwise fill the
// local reference table.
jobjectArray toJava(JNIEnv* env, const std::vector<std::string>& lines) {
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray out = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        jstring text = env->NewStringUTF(lines[i].c_str());
        env->SetObjectArrayElement(out, static_cast<jsize>(i), text);
        env->DeleteLocalRef(text);
    }
    env->DeleteLocalRef(stringClass);
    return out;
}

// Copies the characters before releasing them, so the result does not depend on the Java string.
// If the JVM cannot supply the characters the result is empty and there is nothing to release. The
// jstring itself must not be null.
std::string fromJava(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(text, chars);
    return out;
}

}  // namespace

// Builds the symbol the JVM looks up for a native method, so the name given must match the Java
// declaration exactly. An underscore in a method name would need JNI's own escape.
#define PROBE(name) Java_com_lumesca_jvmtest_Probe_##name

extern "C" {

JNIEXPORT jint JNICALL PROBE(loadVersion)(JNIEnv* env, jclass) {
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) != JNI_OK) return 0;
    // Calls the library's load hook by hand and returns the JNI version it reports. The 0 above is
    // no JNI version, so the caller can tell the two apart.
    return JNI_OnLoad(vm, nullptr);
}

JNIEXPORT jboolean JNICALL PROBE(hasJavaVM)(JNIEnv*, jclass) { return eng::JavaBridge::hasJavaVM(); }

JNIEXPORT jlong JNICALL PROBE(frameCount)(JNIEnv*, jclass) {
    return static_cast<jlong>(eng::Director::instance().frameCount());
}

JNIEXPORT jstring JNICALL PROBE(sceneClass)(JNIEnv* env, jclass) {
    const eng::Scene* scene = eng::Director::instance().runningScene();
    return env->NewStringUTF(scene ? scene->className() : "");
}

JNIEXPORT jobjectArray JNICALL PROBE(takeMessageBoxes)(JNIEnv* env, jclass) {
    std::vector<std::string> lines;
    for (const eng::MessageBoxRecord& box : eng::takeShownMessageBoxes()) lines.push_back(box.title + "|" + box.text);
    return toJava(env, lines);
}

JNIEXPORT jboolean JNICALL PROBE(storedFlag)(JNIEnv* env, jclass, jstring key) {
    // Opens a second store on the same directory instead of asking the shared instance, so the
    // answer reflects what has been written to disk and not a value still in memory.
    eng::SettingsStore fromDisk;
    fromDisk.open(eng::writableDirectory());
    return fromDisk.getBool(fromJava(env, key));
}

JNIEXPORT void JNICALL PROBE(ageInstallation)(JNIEnv*, jclass) {
    // As if the first launch had been a year earlier: the next title asks for a review.
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setInt("FirstHour", store.getInt("FirstHour") - 1);
}

JNIEXPORT jstring JNICALL PROBE(audioState)(JNIEnv* env, jclass) {
    const eng::Audio& audio = eng::Audio::instance();
    const std::string state = "music=" + audio.musicFile() + " playing=" + (audio.isMusicPlaying() ? "true" : "false") +
                              " paused=" + (audio.isMusicPaused() ? "true" : "false") +
                              " musicVolume=" + number(audio.musicVolume()) +
                              " effectsVolume=" + number(audio.effectsVolume());
    return env->NewStringUTF(state.c_str());
}

JNIEXPORT jobjectArray JNICALL PROBE(takeEffects)(JNIEnv* env, jclass) {
    std::vector<std::string> lines;
    // Taking the calls removes those of other kinds too; they are passed over here and get no
    // line.
    for (const eng::AudioCall& call : eng::Audio::instance().takeCalls()) {
        if (call.kind == eng::AudioCall::Kind::PlayEffect)
            lines.push_back("play " + call.file + (call.loop ? " looped" : " once"));
        else if (call.kind == eng::AudioCall::Kind::StopAllEffects)
            lines.push_back("stopAll");
    }
    return toJava(env, lines);
}

JNIEXPORT jint JNICALL PROBE(drawingRebuilds)(JNIEnv*, jclass) {
    return eng::Director::instance().drawingStateRebuilds();
}

JNIEXPORT void JNICALL PROBE(installInputRecorder)(JNIEnv*, jclass) {
    // The recorder becomes a child of the scene running now. With no scene nothing is installed,
    // and after a scene change it has to be installed again.
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return;
    InputRecorder* recorder = InputRecorder::create();
    recorder->setTouchEnabled(true);
    recorder->setBackKeyEnabled(true);
    scene->addChild(recorder, 100000);
}

JNIEXPORT jobjectArray JNICALL PROBE(takeInput)(JNIEnv* env, jclass) {
    std::vector<std::string> lines;
    {
        // Swapping under the lock empties the shared list in one short step, so each line is
        // handed out once. The Java strings are built after the lock is released, which keeps the
        // recorder from waiting on the JVM.
        std::lock_guard lock(g_inputMutex);
        lines.swap(g_input);
    }
    return toJava(env, lines);
}

// Maps a word to one host call. True means the word was known and the call was made, not that the
// host did anything with it; an unknown word returns false.
JNIEXPORT jboolean JNICALL PROBE(callHost)(JNIEnv* env, jclass, jstring which) {
    const std::string call = fromJava(env, which);
    if (call == "share")
        lumesca::demoClass::Open_Share_Sheet();
    else if (call == "interstitial")
        lumesca::demoClass::ShowFullScreenAd();
    else if (call == "video")
        lumesca::demoClass::ShowAdColonyAd();
    else if (call == "review")
        lumesca::callHost(lumesca::host::requestReview);
    else if (call == "instance")
        lumesca::callHostForObject(lumesca::host::getInstance);
    else if (call == "url")
        lumesca::demoClass::openURL("https://example.invalid/lumesca");
    else
        return false;
    return true;
}

}  // extern "C"
