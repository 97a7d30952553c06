// GlPainter: carries out a canvas recording (render/Canvas.hpp, Mode::record) with OpenGL ES
// 2.0 in the context current on the calling thread, into the framebuffer bound there. The
// recording's design space (one unit per canvas pixel) is stretched exact-fit over the target,
// whatever its size and aspect. It puts down what the software canvas does, call by call and
// in the same order: pictures (sub-rectangles, flips, any affine transform, tint, opacity),
// solid quads, both blend modes, clears, nested clips (as scissor boxes) and cross-fade layers
// (drawn off-screen, then laid over). Consecutive calls with one picture, one blend mode and
// one clip go to the GPU as one draw. Sampling is nearest-texel and blending premultiplied, as
// on the canvas, so the two differ only by GPU rounding and by pixels on a shared edge.
//
// GL objects: the shaders, buffers and a texture per picture are made on first use in the
// current context. A picture is uploaded once, from the premultiplied pixels its Texture keeps,
// and its GL texture is deleted (on the next draw) when the Texture itself goes away: so when
// the texture cache lets it go and nothing shows it any longer. When the context changes (a
// new surface, native-init's rebuild), invalidate() forgets every object of the old one without
// touching it, and the next draw makes them again and uploads every picture again from memory;
// no file is read. A draw in a context other than the one the objects were made in does the same.
//
// Failures: a shader that does not compile or link, or a picture wider or taller than
// GL_MAX_TEXTURE_SIZE, is told in one log line ("gl: ..."); the frame still draws what it can
// (clears and every other picture), and nothing is retried until the context changes.
//
// One painter per process, used on the thread that owns the context. Nothing here is owned
// beyond its GL objects; the recording is borrowed for the call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Math.hpp"
#include "render/Canvas.hpp"
#include "render/Image.hpp"
#include "render/Texture.hpp"

namespace eng {

class GlPainter {
public:
    static GlPainter& instance();

    // Whether a GL context is current on this thread (the host's surface, a test's context).
    static bool contextCurrent();

    // Carries out `calls`, recorded on a canvas of `design` units, into the bound framebuffer
    // of target x target pixels (the viewport is set to all of it). Needs a current context.
    void draw(const std::vector<Canvas::Command>& calls, Size design, int targetWidth, int targetHeight);

    // The context's objects are gone: forget them (nothing is deleted) and make them anew on
    // the next draw.
    void invalidate();

    // A picture is going away (Texture's destructor calls this): its GL texture, if it has one,
    // is deleted on the next draw in the same context.
    void textureDestroyed(const Texture* texture);

    // Pictures uploaded since the process started, and pictures with a GL texture right now.
    std::uint64_t uploads() const { return m_uploads; }
    std::size_t uploadedTextures() const { return m_textures.size(); }
    // Draw calls made by the last draw().
    int lastDrawCalls() const { return m_drawCalls; }
    // The largest picture side the current context takes, known once it has drawn.
    int maxTextureSize() const { return m_maxTextureSize; }

    // The pixels of the bound framebuffer, as stored (premultiplied), top row first.
    static Image readPixels(int width, int height);

    // Replaces the shader sources from the next time the objects are made (tests of a shader
    // that fails); empty strings bring back the painter's own.
    void setShaderSources(std::string vertex, std::string fragment);

private:
    GlPainter() = default;

    struct Vertex {
        float x, y;  // normalised device coordinates
        float s, t;  // texture coordinates
        std::uint8_t r, g, b, a;  // premultiplied factor the texel is multiplied by
    };
    // What consecutive calls must share to go out as one draw.
    struct State {
        unsigned texture = 0;
        BlendMode blend = BlendMode::over;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the scissor box in target pixels, rows up
        bool operator==(const State&) const = default;
    };
    struct Offscreen {
        unsigned framebuffer = 0;
        unsigned texture = 0;
        int width = 0;
        int height = 0;
    };
    struct Target {
        Size design;
        int width = 0;
        int height = 0;
        unsigned framebuffer = 0;
    };

    bool makeObjects();
    unsigned compile(unsigned kind, const std::string& source);
    unsigned textureFor(const Texture& texture);
    void run(const std::vector<Canvas::Command>& calls, const Target& target, std::size_t depth);
    void putQuad(unsigned texture, BlendMode blend, const Canvas::Box& clip, const Affine& toWorld, Size quad, const float st[4][2],
                 const std::uint8_t color[4], const Target& target);
    void flushBatch();
    Offscreen& offscreen(std::size_t depth, int width, int height);

    std::uintptr_t m_context = 0;  // the context the objects below belong to
    bool m_made = false;
    bool m_failed = false;  // the shaders failed in this context: only clears are drawn
    unsigned m_program = 0;
    int m_positionSlot = -1;
    int m_texCoordSlot = -1;
    int m_colorSlot = -1;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    unsigned m_white = 0;  // a 1x1 white picture that solid quads are drawn with
    int m_maxTextureSize = 0;
    std::unordered_map<const Texture*, unsigned> m_textures;
    std::unordered_set<const Texture*> m_refused;  // too big for this context, told once
    std::vector<unsigned> m_doomed;                // GL textures of pictures gone, deleted next draw
    std::vector<Offscreen> m_offscreens;           // one per depth of nested cross-fade layers
    std::string m_vertexSource;
    std::string m_fragmentSource;

    std::vector<Vertex> m_batch;
    State m_batchState;
    bool m_stateSet = false;
    State m_current;
    std::uint64_t m_uploads = 0;
    int m_drawCalls = 0;
};

}  // namespace eng
