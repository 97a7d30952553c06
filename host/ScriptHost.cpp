#include "host/ScriptHost.hpp"

#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <deque>
#include <exception>
#include <filesystem>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <type_traits>
#include <variant>

#include "app/Entry.hpp"
#include "audio/Audio.hpp"
#include "audio/NullAudioDevice.hpp"
#include "audio/SdlAudioDevice.hpp"
#include "base/AutoreleasePool.hpp"
#include "base/Log.hpp"
#include "base/Time.hpp"
#include "common/GlobalRegistry.hpp"
#include "common/ScreenRegistry.hpp"
#include "director/Director.hpp"
#include "director/Screen.hpp"
#include "director/View.hpp"
#include "host/HostWindow.hpp"
#include "host/Json.hpp"
#include "host/SceneDump.hpp"
#include "platform/Device.hpp"
#include "platform/FileSystem.hpp"
#include "platform/RecordingJavaHost.hpp"
#include "platform/Runtime.hpp"
#include "scene/Scene.hpp"
#include "storage/SettingsStore.hpp"

namespace lumesca::standin {

namespace {

// A mistake in the script line being run; caught per line.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole text has to be one number in range: "12x" is refused because parsing stops before the
// end, and an overflow because from_chars reports it. from_chars takes no leading plus sign, and
// no minus sign for unsigned types, so "-1" is no frame count.
template <class T>
T number(const std::string& text, const char* what) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end)
        throw ScriptError("bad number \"" + text + "\" for " + what);
    // from_chars also reads "inf" and "nan", which would otherwise slip into coordinates, waits
    // and settings.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) throw ScriptError("bad number \"" + text + "\" for " + what);
    return value;
}

// The match is exact, so "True" or "yes" is an error and never a silent false.
bool boolean(const std::string& text, const std::string& what) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw ScriptError("bad value \"" + text + "\" for the bool " + what + " (true, false, 1 or 0)");
}

// The line without its comment: '#' opens one where a word could start.
std::string_view stripComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A run of blanks counts as one separator, and the length check keeps trailing blanks from adding
// an empty word. There is no quoting, so a value with a space becomes two words; commands that
// need the spaces use the unsplit rest of the line.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !isSpace(text[i])) ++i;
        if (i > start) out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Returns ready JSON text, strings already quoted, so the caller must add it raw. Anything that is
// not a bool, int or float has to be a string here, because std::get throws on another
// alternative.
std::string settingValue(const eng::SettingsStore::Value& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const int* i = std::get_if<int>(&value)) return jsonNumber(static_cast<std::int64_t>(*i));
    if (const float* f = std::get_if<float>(&value)) return jsonNumber(*f);
    return jsonString(std::get<std::string>(value));
}

// The type tag is the only guide to what the untyped pointer refers to, so an entry whose tag
// differs from its variable's real type would be read wrongly without any error.
std::string globalValue(const GlobalRef& g) {
    switch (g.type) {
        case GlobalRef::Type::Int: return jsonNumber(static_cast<std::int64_t>(*static_cast<const int*>(g.ptr)));
        case GlobalRef::Type::Bool: return *static_cast<const bool*>(g.ptr) ? "true" : "false";
        case GlobalRef::Type::Float: return jsonNumber(*static_cast<const float*>(g.ptr));
    }
    return "null";
}

void setGlobal(const std::string& name, const std::string& text) {
    const GlobalRef* found = findGlobal(name);
    if (!found) throw ScriptError("unknown global \"" + name + "\"");
    const GlobalRef& g = *found;
    switch (g.type) {
        case GlobalRef::Type::Int: *static_cast<int*>(g.ptr) = number<int>(text, g.name); return;
        case GlobalRef::Type::Float: *static_cast<float*>(g.ptr) = number<float>(text, g.name); return;
        case GlobalRef::Type::Bool: *static_cast<bool*>(g.ptr) = boolean(text, g.name); return;
    }
}

// The value is parsed before the setter is called, so a bad number or type changes nothing. A
// failed flush is different: it is reported after the setter has already run.
void storeSetting(const std::string& key, const std::string& type, const std::string& text) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    if (type == "bool") {
        store.setBool(key, boolean(text, key));
    } else if (type == "int") {
        store.setInt(key, number<int>(text, key.c_str()));
    } else if (type == "float") {
        store.setFloat(key, number<float>(text, key.c_str()));
    } else {
        throw ScriptError("bad type \"" + type + "\" for store (bool, int or float)");
    }
    if (!store.flush()) throw ScriptError("the settings could not be written");
}

// Design units (origin bottom left) to surface pixels (origin top left), the way the phone
// reports a finger: through the view the engine draws with.
eng::Vec2 designToSurface(float x, float y) {
    // Until the director has a view of its own, the shared one does the conversion.
    const eng::View* view = eng::Director::instance().view();
    return (view ? *view : eng::View::shared()).designToView({x, y});
}

// A touch of one finger at a point of the line: X Y [ID], the finger 1 unless named.
void touchAt(eng::TouchPhase phase, const std::vector<std::string>& args) {
    const float x = number<float>(args[0], "X");
    const float y = number<float>(args[1], "Y");
    const int id = args.size() > 2 ? number<int>(args[2], "ID") : 1;
    entry::touches(phase, {eng::TouchPoint{id, designToSurface(x, y)}});
}

void tap(const std::vector<std::string>& args) {
    const eng::TouchPoint point{1, designToSurface(number<float>(args[0], "X"), number<float>(args[1], "Y"))};
    entry::touches(eng::TouchPhase::Began, {point});
    entry::touches(eng::TouchPhase::Ended, {point});
}

// The frames that `wait S` steps.
std::uint64_t framesFor(const std::string& text) {
    const double seconds = number<double>(text, "S");
    if (seconds < 0) throw ScriptError("bad number \"" + text + "\" for S (seconds, >= 0)");
    const double count = eng::framesCovering(seconds);
    // Past this the count would not convert to a frame number at all.
    if (count >= 0x1p64) throw ScriptError("bad number \"" + text + "\" for S (too many frames)");
    return static_cast<std::uint64_t>(count);
}

SurfaceSize surfaceSize(const std::string& text) {
    const auto size = parseSurface(text);
    if (!size) throw ScriptError("bad surface size \"" + text + "\" (WxH, positive integers)");
    return *size;
}

// The host's calls back into the game after a Java-side event, by their Java names.
struct CallbackRow {
    std::string_view name;
    void (*call)();
};
constexpr CallbackRow kCallbacks[] = {
    {"isAdColonyAdAvailable", entry::adColonyAdAvailable},
    {"AdColonyVideoShown", entry::adColonyVideoShown},
    {"ScaleMyView", entry::scaleMyView},
    {"saveShareCallback", entry::saveShareCallback},
};

void callBack(const std::string& name) {
    std::string known;
    for (const CallbackRow& row : kCallbacks) {
        if (row.name == name) {
            row.call();
            return;
        }
        known += (known.empty() ? "" : ", ") + std::string(row.name);
    }
    throw ScriptError("unknown callback \"" + name + "\" (" + known + ")");
}

std::string echoLine(std::uint64_t frame, const std::string& text) {
    return JsonObject().num("frame", frame).str("echo", text).text();
}

std::string settingsLine(std::uint64_t frame) {
    JsonObject values;
    for (const auto& [key, value] : eng::SettingsStore::instance().entries()) values.raw(key, settingValue(value));
    return JsonObject().num("frame", frame).raw("settings", values.text()).text();
}

std::string globalsLine(std::uint64_t frame) {
    JsonObject values;
    for (const GlobalRef& g : sharedGlobals()) values.raw(g.name, globalValue(g));
    return JsonObject().num("frame", frame).raw("globals", values.text()).text();
}

void openScreen(const std::string& className) {
    const ScreenEntry* screen = findScreen(className);
    if (!screen) throw ScriptError("unknown class \"" + className + "\"");
    eng::Scene* scene = screen->scene();
    if (!scene) throw ScriptError("the class \"" + className + "\" built no scene");
    eng::Director::instance().runWithScene(scene);
}

}  // namespace

ScriptHost::ScriptHost(HostOptions options, std::ostream& out, std::ostream& err)
    : m_options(std::move(options)), m_out(out), m_err(err) {
    // Reads the member and not the parameter, which has been moved from by now. The name is only
    // used as the prefix of error messages.
    m_scriptName = m_options.script == "-" ? "<stdin>" : m_options.script;
}

ScriptHost::~ScriptHost() {
    if (m_options.audio || m_options.window || m_wav.isOpen()) {
        // The device the host gave the game goes first: SDL's output before the window takes
        // SDL down with it, the file's writer before the file is finished.
        static_cast<void>(eng::Audio::instance().setDevice(std::make_unique<eng::NullAudioDevice>()));
        if (m_wav.isOpen() && !m_wav.close())
            m_err << "lumesca-host: cannot write the sound file " << m_options.audioOut << "\n";
    }
    m_events.uninstall();
    // The phone's process simply ends; ours lets the scene graph go first, so that nothing
    // the game built outlives the host.
    eng::Director::instance().reset();
    eng::AutoreleasePool::instance().drain();
}

std::uint64_t ScriptHost::frame() const { return eng::Director::instance().frameCount(); }

bool ScriptHost::start() {
    // The stand-in's own errors go to stderr; the engine's log lines become events instead.
    eng::setLogToStderr(false);
    m_events.install();
    m_events.setFrame(0);

    if (!m_options.assets.empty()) eng::setAssetDirectory(m_options.assets);
    if (!m_options.data.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(m_options.data, ec);
        if (ec) {
            m_err << "lumesca-host: cannot create the data folder " << m_options.data << ": " << ec.message() << "\n";
            return false;
        }
        eng::setWritableDirectory(m_options.data);
    }
    eng::SettingsStore::instance().open();  // from the writable folder, as at a launch
    if (!m_options.language.empty()) eng::setLanguageCode(m_options.language);
    if (m_options.clock) eng::setClockStart(*m_options.clock);
    if (m_options.seed) eng::seedRandom(*m_options.seed);
    // The sound's device, before the game plays its first note.
    if (m_options.audio || m_options.window) {
        // Without an output (logged as an event) the null device plays on.
        static_cast<void>(eng::Audio::instance().setDevice(std::make_unique<eng::SdlAudioDevice>()));
    } else if (!m_options.audioOut.empty()) {
        const eng::AudioFormat format;
        if (!m_wav.open(m_options.audioOut, format.rate, format.channels)) {
            m_err << "lumesca-host: cannot write the sound file " << m_options.audioOut << "\n";
            return false;
        }
        static_cast<void>(eng::Audio::instance().setDevice(std::make_unique<eng::NullAudioDevice>(
            format, [this](const float* samples, std::size_t frames) { m_wav.write(samples, frames); })));
    }
    for (const std::string& name : m_options.missing) {
        const std::size_t slash = name.rfind('/');
        const std::size_t dot = name.find('.', slash == std::string::npos ? 0 : slash);
        if (dot == std::string::npos)
            eng::RecordingJavaHost::setClassMissing(name);
        else
            eng::RecordingJavaHost::setMethodMissing(name);
    }

    if (m_options.window) {
        // The surface's context is current before the first native-init, as on the phone.
        std::string why;
        m_window = HostWindow::open(m_options.surface.width, m_options.surface.height, why);
        if (!m_window) {
            m_err << "lumesca-host: " << why << "\n";
            return false;
        }
    }

    // What the phone does: load the library (no virtual machine here), then the renderer's
    // first surface.
    static_cast<void>(entry::onLoad(nullptr));
    entry::nativeInit(m_options.surface.width, m_options.surface.height);
    m_events.collect();
    return true;
}

void ScriptHost::run(std::istream& in) {
    if (m_window) {
        runWindowed(in);
        return;
    }
    std::string line;
    int number = 0;
    while (!m_quit && std::getline(in, line)) runLine(line, ++number);
}

void ScriptHost::runWindowed(std::istream& in) {
    int number = 0;
    std::string line;
    struct stat status {};
    const bool waits = m_options.script == "-" && (fstat(0, &status) != 0 || !S_ISREG(status.st_mode));
    if (!waits) {
        // A file is there whole: its lines run one after another, as without a window, so a
        // script gives the same frames either way.
        while (!m_quit && !m_window->closed() && std::getline(in, line)) runLine(line, ++number);
    } else {
        // A terminal or a pipe may keep the next line for a long time: the game goes on meanwhile.
        struct Waiting {
            std::mutex mutex;
            std::deque<std::string> lines;  // guarded by mutex
        };
        static Waiting* waiting = new Waiting;  // outlives the reader, which may never return
        std::thread([&in] {
            for (std::string read; std::getline(in, read);) {
                std::lock_guard lock(waiting->mutex);
                waiting->lines.push_back(std::move(read));
            }
        }).detach();
        while (!m_quit && !m_window->closed()) {
            std::optional<std::string> next;
            {
                std::lock_guard lock(waiting->mutex);
                if (!waiting->lines.empty()) {
                    next = std::move(waiting->lines.front());
                    waiting->lines.pop_front();
                }
            }
            if (next)
                runLine(*next, ++number);
            else
                stepFrames(1);
        }
    }
    while (!m_quit && !m_window->closed()) stepFrames(1);
}

bool ScriptHost::runLine(std::string_view line, int lineNumber) {
    m_line = lineNumber;
    const std::string_view code = trim(stripComment(line));
    if (code.empty() || m_quit) return !m_quit;
    const std::size_t end = code.find_first_of(" \t");
    const std::string command(code.substr(0, end));
    const std::string_view rest = end == std::string_view::npos ? std::string_view() : trim(code.substr(end));
    try {
        execute(command, rest);
    } catch (const ScriptError& e) {
        fail(e.what());
    } catch (const std::exception& e) {
        fail(std::string("the command failed: ") + e.what());
    }
    m_events.setFrame(frame());
    m_out.flush();
    m_err.flush();
    return !m_quit;
}

// Reports without throwing, so a command can call it and still finish. The count decides the
// program's exit status.
void ScriptHost::fail(const std::string& message) {
    ++m_errors;
    m_err << m_scriptName << ":" << m_line << ": " << message << "\n";
}

void ScriptHost::print(const std::string& jsonLine) { m_out << jsonLine << "\n"; }

void ScriptHost::stepFrames(std::uint64_t count) {
    eng::Director& director = eng::Director::instance();
    for (std::uint64_t i = 0; i < count; ++i) {
        if (m_window && !m_window->pumpEvents()) {
            m_quit = true;  // the window was closed
            return;
        }
        // Whatever happens inside the step belongs to the frame it makes.
        m_events.setFrame(director.frameCount() + (director.isAnimating() ? 1 : 0));
        entry::renderFrame();
        m_events.setFrame(director.frameCount());
        m_events.collect();
        if (m_window) m_window->present();
    }
}

void ScriptHost::stroke(const Args& args) {
    const float x1 = number<float>(args[0], "X1");
    const float y1 = number<float>(args[1], "Y1");
    const float x2 = number<float>(args[2], "X2");
    const float y2 = number<float>(args[3], "Y2");
    const int moves = args.size() > 4 ? number<int>(args[4], "N") : 10;
    if (moves < 1) throw ScriptError("bad number \"" + args[4] + "\" for N (moves, >= 1)");
    const int id = args.size() > 5 ? number<int>(args[5], "ID") : 1;
    // Equal steps along the line, each reaching the game on a frame of its own, as a finger
    // dragged across the glass would.
    const auto at = [&](int step) {
        const float t = static_cast<float>(step) / static_cast<float>(moves);
        return eng::TouchPoint{id, designToSurface(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)};
    };
    entry::touches(eng::TouchPhase::Began, {at(0)});
    stepFrames(1);
    for (int step = 1; step <= moves; ++step) {
        entry::touches(eng::TouchPhase::Moved, {at(step)});
        stepFrames(1);
    }
    entry::touches(eng::TouchPhase::Ended, {at(moves)});
    stepFrames(1);
}

void ScriptHost::shot(const std::string& file) {
    constexpr std::string_view kScreen = "--screen";
    const bool screen = file.starts_with(kScreen) && (file.size() == kScreen.size() || isSpace(file[kScreen.size()]));
    const std::filesystem::path path{screen ? std::string(trim(std::string_view(file).substr(kScreen.size()))) : file};
    if (screen && path.empty()) throw ScriptError("missing argument: shot --screen FILE");
    if (screen && !m_window) throw ScriptError("shot --screen needs a window to read: run with --window");
    const eng::Image picture = screen ? m_window->readScreen() : eng::captureScreen();
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const bool ok = picture.savePng(path.string());
    print(JsonObject()
              .num("frame", frame())
              .str("shot", path.string())
              .num("width", picture.width())
              .num("height", picture.height())
              .flag("ok", ok)
              .text());
    if (!ok) fail("cannot write the screenshot \"" + path.string() + "\"");
}

const ScriptHost::Command* ScriptHost::findCommand(std::string_view name) {
    using H = ScriptHost;
    // One command to a row, laid out by hand.
    // clang-format off
    static const Command kCommands[] = {
        {.name = "frames", .least = 1, .most = 1, .usage = "N",
         .run = [](H& h, const Args& a) { h.stepFrames(number<std::uint64_t>(a[0], "N")); }},
        {.name = "wait", .least = 1, .most = 1, .usage = "S",
         .run = [](H& h, const Args& a) { h.stepFrames(framesFor(a[0])); }},
        {.name = "down", .least = 2, .most = 3, .usage = "X Y [ID]",
         .run = [](H&, const Args& a) { touchAt(eng::TouchPhase::Began, a); }},
        {.name = "move", .least = 2, .most = 3, .usage = "X Y [ID]",
         .run = [](H&, const Args& a) { touchAt(eng::TouchPhase::Moved, a); }},
        {.name = "up", .least = 2, .most = 3, .usage = "X Y [ID]",
         .run = [](H&, const Args& a) { touchAt(eng::TouchPhase::Ended, a); }},
        {.name = "cancel", .least = 2, .most = 3, .usage = "X Y [ID]",
         .run = [](H&, const Args& a) { touchAt(eng::TouchPhase::Cancelled, a); }},
        {.name = "stroke", .least = 4, .most = 6, .usage = "X1 Y1 X2 Y2 [N [ID]]",
         .run = [](H& h, const Args& a) { h.stroke(a); }},
        {.name = "tap", .least = 2, .most = 2, .usage = "X Y",
         .run = [](H&, const Args& a) { tap(a); }},
        {.name = "back",   .run = [](H&, const Args&) { entry::backKey(); }},
        {.name = "pause",  .run = [](H&, const Args&) { entry::pause(); }},
        {.name = "resume", .run = [](H&, const Args&) { entry::resume(); }},
        {.name = "surface", .least = 0, .most = 1, .usage = "[WxH]",
         .run = [](H& h, const Args& a) {
             if (!a.empty()) h.m_options.surface = surfaceSize(a[0]);
             if (h.m_window) h.m_window->resize(h.m_options.surface.width, h.m_options.surface.height);
             entry::nativeInit(h.m_options.surface.width, h.m_options.surface.height);
         }},
        {.name = "callback", .least = 1, .most = 1, .usage = "NAME",
         .run = [](H&, const Args& a) { callBack(a[0]); }},
        {.name = "open", .least = 1, .most = 1, .usage = "CLASS",
         .run = [](H&, const Args& a) { openScreen(a[0]); }},
        {.name = "set", .least = 2, .most = 2, .usage = "NAME VALUE",
         .run = [](H&, const Args& a) { setGlobal(a[0], a[1]); }},
        // A returning player's phone: a settings key written and flushed before the game reads it.
        {.name = "store", .least = 3, .most = 3, .usage = "KEY bool|int|float VALUE",
         .run = [](H&, const Args& a) { storeSetting(a[0], a[1], a[2]); }},
        {.name = "dump",     .run = [](H& h, const Args&) { h.print(dumpScreen(h.frame())); }},
        {.name = "events",
         .run = [](H& h, const Args&) { for (const std::string& line : h.m_events.take()) h.print(line); }},
        {.name = "settings", .run = [](H& h, const Args&) { h.print(settingsLine(h.frame())); }},
        {.name = "globals",  .run = [](H& h, const Args&) { h.print(globalsLine(h.frame())); }},
        {.name = "shot", .least = 1, .most = 1, .usage = "FILE", .wholeRest = true,
         .run = [](H& h, const Args& a) { h.shot(a[0]); }},
        {.name = "echo", .least = 0, .most = 1, .usage = "TEXT", .wholeRest = true,
         .run = [](H& h, const Args& a) { h.print(echoLine(h.frame(), a.empty() ? "" : a[0])); }},
        {.name = "quit",     .run = [](H& h, const Args&) { h.m_quit = true; }},
    };
    // clang-format on
    for (const Command& command : kCommands)
        if (command.name == name) return &command;
    return nullptr;
}

void ScriptHost::execute(const std::string& name, std::string_view rest) {
    const Command* command = findCommand(name);
    if (!command) throw ScriptError("unknown command \"" + name + "\"");
    const Args args = command->wholeRest ? (rest.empty() ? Args{} : Args{std::string(rest)}) : words(rest);
    const std::string form = name + (*command->usage ? std::string(" ") + command->usage : std::string(" takes none"));
    if (args.size() < command->least) throw ScriptError("missing argument: " + form);
    if (args.size() > command->most) throw ScriptError("too many arguments: " + form);
    command->run(*this, args);
}

}  // namespace lumesca::standin
