// Canvas: the software framebuffer everything is drawn into, one pixel per design unit.
//
// Coordinates: drawing calls take design coordinates, y up; the pixel rows run top-down, so
// design y = height() maps to the top edge of row 0. A pixel is covered by a quad when its
// centre lies inside the quad (left and bottom edges inclusive, right and top exclusive), so
// quads that share an edge never both paint a pixel and none is left out.
//
// Colour: the canvas stores premultiplied RGBA8 and blends with integer "source over" (or
// additive) arithmetic; sampling is nearest-texel. The same calls always give the same bytes.
// `pixelAt` and `snapshot` convert back to straight alpha.
//
// Clipping: a stack of design-space rectangles; each push intersects with the one below and
// every drawing call stays inside the top one. Ownership: the canvas owns its pixels; a
// drawing call not yet carried out keeps its texture alive.
//
// Threads: with more than one render thread (setThreads), a canvas of some height records its
// drawing calls and carries them out when its pixels are next read (pixelAt, snapshot,
// premultiplied, composite), split into row bands over a small fixed pool of workers. Every
// band runs every call, clipped to its own rows, and each row is computed from the call alone,
// so the bytes are the same for any number of threads. A canvas is used from one thread.
//
// Recording: a canvas made with Mode::record keeps every drawing call, with its clip, until its
// pixels are read (then it carries them out itself, as above) or until takeRecording() hands
// them out to another executor (render/GlPainter.hpp draws them with OpenGL ES). One recording,
// two executors: both put down the same calls in the same order. A recording canvas makes its
// pixels only when they are first needed, so one whose calls always go to another executor
// (the screen on a GL surface, every frame) never allocates or clears a frame.
#pragma once

#include <cstdint>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "base/Math.hpp"
#include "base/Ref.hpp"
#include "render/Image.hpp"
#include "render/Texture.hpp"

namespace eng {

enum class BlendMode : std::uint8_t {
    over,  // source over destination, the usual alpha blend
    add,   // source added to destination and saturated, for glows and sparkles
};

// How a picture is put down.
struct Paint {
    Color3 tint = colors::white;  // multiplied into the picture's RGB
    std::uint8_t opacity = 255;   // multiplied into the picture's alpha, 0 draws nothing
    bool flipX = false;           // mirror the picture left-right inside its quad
    bool flipY = false;           // mirror the picture top-bottom inside its quad
    BlendMode blend = BlendMode::over;
};

class Canvas {
public:
    enum class Mode : std::uint8_t {
        draw,    // calls are carried out at once, or deferred over the render threads
        record,  // calls are kept until the pixels are read or the recording is taken
    };

    // Pixel bounds, half-open: columns [x0, x1), rows [y0, y1), row 0 at the top.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
    };
    // A drawing call as recorded, with the clip it was made under. texture: texRect of the
    // picture over quad in the space of toWorld, put down with paint. quad: a solid quad of
    // straight-alpha color blended by paint.blend. clear: the whole frame to color, ignoring
    // the clip. composite: the pixels of layer laid over at opacity color.a (source over).
    struct Command {
        enum class Op : std::uint8_t { texture, quad, clear, composite } op = Op::quad;
        RefPtr<Texture> texture;
        Rect texRect;
        Size quad;
        Affine toWorld;
        Paint paint;
        Color4 color;
        Box clip;
        std::shared_ptr<const Canvas> layer;
    };

    // width x height pixels, cleared to opaque black.
    Canvas(int width, int height, Mode mode = Mode::draw);

    // Render threads for every canvas from now on: 1 draws each call at once on the caller's
    // thread, as a host may ask; 0 (the default) takes the machine's cores, at most 8.
    static void setThreads(int threads);
    static int threads();

    int width() const { return m_width; }
    int height() const { return m_height; }

    // Fills every pixel (ignoring the clip stack) with a straight-alpha colour.
    void clear(Color4 color = {0, 0, 0, 255});

    // Draws the texels `texRect` of `texture` (pixels, origin at the picture's top-left) stretched
    // over the quad (0,0)-(quad) of a local space that `toWorld` maps to design space.
    void drawTexture(const Texture& texture, const Rect& texRect, Size quad, const Affine& toWorld,
                     const Paint& paint = {});
    // The whole picture at its pixel size.
    void drawTexture(const Texture& texture, const Affine& toWorld, const Paint& paint = {});
    // A picture centred on a design point, `size` units large, turned by `rotation` degrees
    // (clockwise), coloured by `color` (RGB tint, alpha as opacity). Particles draw this way.
    void drawTextureCentered(const Texture& texture, const Rect& texRect, Vec2 centre, Size size, float rotation,
                             Color4 color, BlendMode blend = BlendMode::over);

    // A solid quad (0,0)-(quad) in the local space of `toWorld`; `color` is straight alpha.
    void fillQuad(Size quad, const Affine& toWorld, Color4 color, BlendMode blend = BlendMode::over);
    // A solid design-space rectangle.
    void fillRect(const Rect& rect, Color4 color, BlendMode blend = BlendMode::over);

    // Lays another canvas of the same size over this one at `opacity` (source over), within
    // the clip. A cross-fade composes two separately drawn scenes this way.
    void composite(const Canvas& other, std::uint8_t opacity);
    // The same; a recording canvas keeps `other` (and its own recording) as one call.
    void composite(Canvas&& other, std::uint8_t opacity);

    void pushClip(const Rect& rect);
    void popClip();
    std::size_t clipDepth() const { return m_clips.size(); }

    // Straight-alpha colour of one pixel; row 0 is the top row.
    Pixel pixelAt(int x, int y) const;
    // The whole frame as a straight-alpha picture.
    Image snapshot() const;
    // The frame saved as a PNG file (Image::savePng), encoded from the canvas's own pixels
    // with no copy of the frame.
    [[nodiscard]] bool savePng(const std::string& path) const;
    // The frame as stored, premultiplied.
    const Image& premultiplied() const {
        flush();
        return m_frame;
    }

    Mode mode() const { return m_mode; }
    // The calls recorded and not yet carried out, in order.
    const std::vector<Command>& recording() const { return m_pending; }
    // Hands the recorded calls out (they are then not carried out here); the pixels stay as
    // they were.
    std::vector<Command> takeRecording();

private:
    Box boxOf(const Rect& designRect) const;
    Box clipBox() const { return m_clips.empty() ? Box{0, 0, width(), height()} : m_clips.back(); }
    bool deferring() const;
    // Carries out the recorded calls, if any, making the pixels first if they are not there yet.
    void flush() const;
    void run(const Command& command, Box clip) const;
    void rasterTexture(Box clip, const Texture& texture, const Rect& texRect, Size quad, const Affine& toWorld,
                       const Paint& paint) const;
    void rasterQuad(Box clip, Size quad, const Affine& toWorld, Color4 color, BlendMode blend) const;
    // Lays other's (flushed) pixels over the box at opacity.
    void compositeRows(const Canvas& other, Box clip, std::uint8_t opacity) const;

    // Mutable: recorded calls are part of what the canvas shows, carried out on a read.
    int m_width = 0;
    int m_height = 0;
    mutable Image m_frame;  // empty in a recording canvas until something needs its pixels
    mutable std::vector<Command> m_pending;
    mutable std::vector<std::pair<int, int>> m_pendingRows;  // rows [first, second) each call can touch
    std::vector<Box> m_clips;
    Mode m_mode = Mode::draw;
};

}  // namespace eng
