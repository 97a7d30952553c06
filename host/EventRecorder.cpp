#include "host/EventRecorder.hpp"

#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

#include "audio/Audio.hpp"
#include "base/Log.hpp"
#include "director/Director.hpp"
#include "director/Transition.hpp"
#include "host/Json.hpp"
#include "host/SceneDump.hpp"
#include "platform/MessageBox.hpp"
#include "platform/NotificationCenter.hpp"
#include "platform/RecordingJavaHost.hpp"
#include "render/RenderTarget.hpp"
#include "scene/Scene.hpp"
#include "storage/SettingsStore.hpp"

namespace lumesca::standin {

namespace {

// Puts the two shared keys first, so a line with nothing added reads {"frame":12,"ev":"flush"}.
// Callers chain further keys on the result and finish with text().
JsonObject event(std::uint64_t frame, std::string_view name) {
    JsonObject out;
    out.num("frame", frame).str("ev", name);
    return out;
}

std::string audioEvent(std::uint64_t frame, const eng::AudioCall& call) {
    using Kind = eng::AudioCall::Kind;
    // There is no default case: a kind not listed here drops out of the switch to the generic line
    // below it.
    switch (call.kind) {
        case Kind::PlayEffect:
            // The volume written is the effects volume carried by the call record, under the key
            // "volume"; the SetEffectsVolume line writes the same field as "value".
            return event(frame, "effect")
                .str("file", call.file)
                .flag("loop", call.loop)
                .num("id", call.id)
                .num("volume", call.effectsVolume)
                .text();
        case Kind::StopEffect: return event(frame, "effect.stop").num("id", call.id).text();
        case Kind::StopAllEffects: return event(frame, "effect.stopAll").text();
        case Kind::PauseAllEffects: return event(frame, "effect.pauseAll").text();
        case Kind::ResumeAllEffects: return event(frame, "effect.resumeAll").text();
        case Kind::PauseEffect: return event(frame, "effect.pause").num("id", call.id).text();
        case Kind::ResumeEffect: return event(frame, "effect.resume").num("id", call.id).text();
        case Kind::SetEffectsVolume: return event(frame, "effect.volume").num("value", call.effectsVolume).text();
        case Kind::PlayMusic: return event(frame, "music").str("file", call.file).flag("loop", call.loop).text();
        case Kind::StopMusic: return event(frame, "music.stop").text();
        case Kind::PauseMusic: return event(frame, "music.pause").text();
        case Kind::ResumeMusic: return event(frame, "music.resume").text();
        case Kind::SetMusicVolume: return event(frame, "music.volume").num("value", call.musicVolume).text();
    }
    // Keeps an unlisted kind visible in the output by its name instead of losing the call.
    return event(frame, "audio").str("call", eng::toString(call.kind)).text();
}

}  // namespace

EventRecorder::~EventRecorder() { uninstall(); }

void EventRecorder::install() {
    if (m_installed) return;
    m_installed = true;
    // Calls logged before installation are thrown away; otherwise the first collect would report
    // them under the current frame.
    eng::Audio::instance().clearCalls();
    eng::RecordingJavaHost::clearCalls();
    eng::clearShownMessageBoxes();

    // Log lines may come from any thread and while an engine recorder holds its own lock
    // (a message box logs as it is shown), so the sink only appends.
    eng::setLogSink([this](const std::string& line) { push(event(m_frame, "log").str("text", line).text()); });
    eng::Director::instance().setSceneObserver([this](eng::Scene* scene, const eng::Transition* transition) {
        JsonObject out = event(m_frame, "scene");
        out.str("class", sceneClass(scene));
        // Both keys are written either way, so a scene line has the same shape with or without a
        // transition: a plain change gives "transition":null,"duration":0.
        if (transition)
            out.str("transition", transition->kindName()).num("duration", transition->duration());
        else
            out.null("transition").num("duration", 0);
        pushInOrder(out.text());
    });
    eng::NotificationCenter::instance().setPostHook(
        [this](const std::string& name, eng::Ref*) { pushInOrder(event(m_frame, "notify").str("name", name).text()); });
    // `flush` says the settings were written; a write that failed shows as the store's own
    // log line instead.
    eng::SettingsStore::instance().setFlushObserver([this](bool written) {
        if (written) pushInOrder(event(m_frame, "flush").text());
    });
    eng::RenderTarget::setSaveObserver([this](const std::filesystem::path& path, int width, int height, bool ok) {
        // Only the last part of the path is kept, so /tmp/run/Image_Save.png is reported as
        // Image_Save.png and the line does not depend on the data folder.
        pushInOrder(event(m_frame, "saved")
                        .str("file", path.filename().string())
                        .num("width", width)
                        .num("height", height)
                        .flag("ok", ok)
                        .text());
    });
}

// The hooks capture `this`, so they must be gone before the recorder is. Pending lines stay in
// m_lines, and a later take still returns them.
void EventRecorder::uninstall() {
    if (!m_installed) return;
    m_installed = false;
    eng::setLogSink({});
    eng::Director::instance().setSceneObserver(nullptr);
    eng::NotificationCenter::instance().setPostHook(nullptr);
    eng::SettingsStore::instance().setFlushObserver(nullptr);
    eng::RenderTarget::setSaveObserver(nullptr);
}

// Since nothing is drained here, a log line can land ahead of calls made earlier: an effect, then
// a log line, then a flush come out as log, effect, flush.
void EventRecorder::push(std::string line) {
    std::lock_guard lock(m_mutex);
    m_lines.push_back(std::move(line));
}

// One lock covers the drain and the append, so a log line from another thread cannot slip between
// them. It calls collectLocked because collect would lock m_mutex a second time, and std::mutex is
// not recursive.
void EventRecorder::pushInOrder(std::string line) {
    std::lock_guard lock(m_mutex);
    collectLocked();
    m_lines.push_back(std::move(line));
}

void EventRecorder::collect() {
    std::lock_guard lock(m_mutex);
    collectLocked();
}

// The caller must hold m_mutex. Each log keeps its own order, but the three are appended one after
// another, so a message box shown before a sound still follows it when both are drained together.
// The frame is the one at draining: a call made in frame 7 and collected after setFrame(8) is
// reported as 8.
void EventRecorder::collectLocked() {
    for (const eng::AudioCall& call : eng::Audio::instance().takeCalls()) m_lines.push_back(audioEvent(m_frame, call));
    for (const eng::JavaCallRecord& call : eng::RecordingJavaHost::takeCalls()) {
        JsonArray args;
        // Each argument becomes a JSON string, even one that looks like a number; the finished
        // array goes in through raw so it is not quoted again, as in "args":["5","a"].
        for (const std::string& arg : call.args) args.add(jsonString(arg));
        m_lines.push_back(event(m_frame, "host")
                              .str("class", call.classPath)
                              .str("method", call.method)
                              .str("sig", call.signature)
                              .raw("args", args.text())
                              .flag("found", call.found)
                              .text());
    }
    for (const eng::MessageBoxRecord& box : eng::takeShownMessageBoxes())
        m_lines.push_back(event(m_frame, "messagebox").str("text", box.text).str("title", box.title).text());
}

std::vector<std::string> EventRecorder::take() {
    std::lock_guard lock(m_mutex);
    collectLocked();
    // The exchange leaves m_lines empty, so a second take returns only what has arrived since.
    return std::exchange(m_lines, {});
}

}  // namespace lumesca::standin
