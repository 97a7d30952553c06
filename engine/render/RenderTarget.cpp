#include "render/RenderTarget.hpp"

#include <algorithm>
#include <cassert>
#include <cctype>

#include "base/Log.hpp"
#include "base/Make.hpp"
#include "platform/FileSystem.hpp"
#include "scene/Node.hpp"

namespace eng {

RenderTarget::RenderTarget(int width, int height) : m_canvas(width, height), m_renderer(m_canvas) {
    m_canvas.clear({0, 0, 0, 0});
}

RenderTarget* RenderTarget::create(int width, int height) {
    assert(width > 0 && height > 0 && "a render target needs a positive size");
    return make<RenderTarget>(width, height);
}

void RenderTarget::begin() {
    assert(!m_drawing && "RenderTarget::begin twice without end");
    m_drawing = true;
}

void RenderTarget::beginWithClear(Color4 color) {
    begin();
    m_canvas.clear(color);
}

void RenderTarget::visit(const Node& node) {
    assert(m_drawing && "RenderTarget::visit outside begin/end");
    m_renderer.render(node);
}

void RenderTarget::end() {
    assert(m_drawing && "RenderTarget::end without begin");
    m_drawing = false;
}

namespace {
// Built on first use. An unset observer is an empty std::function, which throws when called, so
// callers test it first.
RenderTarget::SaveObserver& saveObserver() {
    static RenderTarget::SaveObserver observer;
    return observer;
}
}  // namespace

bool RenderTarget::saveToFile(const std::string& fileName) const {
    const std::optional<std::filesystem::path> path = writablePath(fileName);
    if (!path) {  // the file system has said why
        // No path was resolved, so the name asked for is reported instead. saveToPath() is not
        // reached, which keeps it to one report per attempt.
        if (saveObserver()) saveObserver()(fileName, width(), height(), false);
        return false;
    }
    return saveToPath(*path);
}

void RenderTarget::setSaveObserver(SaveObserver observer) { saveObserver() = std::move(observer); }

bool RenderTarget::saveToPath(const std::filesystem::path& path) const {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    bool ok = false;
    if (ext != ".png")
        log("render", "cannot save \"" + path.filename().string() + "\": unknown picture format");
    else
        ok = m_canvas.savePng(path.string());
    if (saveObserver()) saveObserver()(path, width(), height(), ok);
    return ok;
}

}  // namespace eng
