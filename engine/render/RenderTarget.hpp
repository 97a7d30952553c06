// RenderTarget: an off-screen picture that node subtrees are drawn into, then read back or
// saved. Sized in pixels at one pixel per design unit: it captures the design rectangle
// (0,0)-(width,height), top row = top. It starts fully transparent.
//
// Use: begin() (or beginWithClear), visit() any number of subtrees, end(). A visited node is
// drawn with its own transform relative to its parent, as if its ancestors were the screen,
// and a hidden node draws nothing. Everything is synchronous, so a touch handler may capture
// and save in one go. Ownership: reference counted; the target owns its pixels and borrows
// the nodes it visits for the duration of the call.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/Math.hpp"
#include "base/Ref.hpp"
#include "render/Canvas.hpp"
#include "render/Image.hpp"
#include "render/Renderer.hpp"

namespace eng {

class Node;

class RenderTarget : public Ref {
    friend class Making;

public:
    // Autoreleased.
    static RenderTarget* create(int width, int height);

    int width() const { return m_canvas.width(); }
    int height() const { return m_canvas.height(); }

    void begin();
    void beginWithClear(Color4 color);
    void visit(const Node& node);
    void end();
    bool isDrawing() const { return m_drawing; }
    // Fills the whole picture with a colour, outside or inside begin/end.
    void clear(Color4 color) { m_canvas.clear(color); }

    const Canvas& canvas() const { return m_canvas; }
    // The picture, straight alpha.
    Image image() const { return m_canvas.snapshot(); }

    // Saves into the writable folder under `fileName`; the format follows the extension
    // (".png", any case). Written to a temporary file and renamed, so the file is either the
    // old one or the whole new picture. False, with one log line, when the name is refused,
    // the format is unknown or the file cannot be written.
    [[nodiscard]] bool saveToFile(const std::string& fileName) const;
    // The same, to a path of the caller's choosing.
    [[nodiscard]] bool saveToPath(const std::filesystem::path& path) const;

    // Told of every save attempt, with the path tried and the outcome (the host stand-in
    // reports saves as events). Null clears it. Engine-thread only.
    using SaveObserver = std::function<void(const std::filesystem::path& path, int width, int height, bool ok)>;
    static void setSaveObserver(SaveObserver observer);

private:
    RenderTarget(int width, int height);

    Canvas m_canvas;
    Renderer m_renderer;
    bool m_drawing = false;
};

}  // namespace eng
