#include "render/GlPainter.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "base/Log.hpp"
#include "platform/GlContext.hpp"

namespace eng {

namespace {

// Quads per draw: every vertex of a draw must be reachable by a 16-bit index.
constexpr std::size_t kMaxQuads = 65536 / 4;

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// Texture coordinates need every bit a phone has: at medium precision a wide picture's texels
// run together.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// x / 255 rounded to nearest, as the canvas rounds its factors.
inline std::uint8_t div255(unsigned x) {
    x += 128;
    return static_cast<std::uint8_t>((x + (x >> 8)) >> 8);
}

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    // One log line: the driver's lines are joined.
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text.empty() ? "no reason given" : text;
}

void setNearestClamped() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlPainter& GlPainter::instance() {
    // Never destroyed, like every engine singleton (see base/Ref.hpp).
    static GlPainter& painter = *new GlPainter();
    return painter;
}

bool GlPainter::contextCurrent() { return currentGlContext() != 0; }

void GlPainter::setShaderSources(std::string vertex, std::string fragment) {
    m_vertexSource = std::move(vertex);
    m_fragmentSource = std::move(fragment);
}

void GlPainter::invalidate() {
    // In a context that lives on (the same surface told again), the objects are still real:
    // let them go there rather than leave them behind. In any other, they are gone already.
    if (m_context != 0 && currentGlContext() == m_context) {
        for (const auto& [texture, name] : m_textures) glDeleteTextures(1, &name);
        if (!m_doomed.empty()) glDeleteTextures(static_cast<GLsizei>(m_doomed.size()), m_doomed.data());
        for (const Offscreen& o : m_offscreens) {
            glDeleteFramebuffers(1, &o.framebuffer);
            glDeleteTextures(1, &o.texture);
        }
        if (m_white) glDeleteTextures(1, &m_white);
        if (m_vertexBuffer) glDeleteBuffers(1, &m_vertexBuffer);
        if (m_indexBuffer) glDeleteBuffers(1, &m_indexBuffer);
        if (m_program) glDeleteProgram(m_program);
    }
    m_context = 0;
    m_made = false;
    m_failed = false;
    m_program = 0;
    m_vertexBuffer = m_indexBuffer = m_white = 0;
    m_textures.clear();
    m_doomed.clear();
    m_offscreens.clear();
    m_batch.clear();
    m_stateSet = false;
}

void GlPainter::textureDestroyed(const Texture* texture) {
    m_refused.erase(texture);
    const auto it = m_textures.find(texture);
    if (it == m_textures.end()) return;
    m_doomed.push_back(it->second);
    m_textures.erase(it);
}

unsigned GlPainter::compile(unsigned kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    log("gl", std::string("cannot compile the ") + (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                  " shader, pictures are not drawn: " + infoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

bool GlPainter::makeObjects() {
    m_made = true;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSize);

    const GLuint vertex = compile(GL_VERTEX_SHADER, m_vertexSource.empty() ? kVertexShader : m_vertexSource);
    const GLuint fragment =
        vertex ? compile(GL_FRAGMENT_SHADER, m_fragmentSource.empty() ? kFragmentShader : m_fragmentSource) : 0;
    if (vertex && fragment) {
        const GLuint program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok == GL_TRUE) {
            m_program = program;
        } else {
            log("gl", "cannot link the shaders, pictures are not drawn: " + infoLog(program, true));
            glDeleteProgram(program);
        }
    }
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!m_program) {
        m_failed = true;
        return false;
    }
    m_positionSlot = glGetAttribLocation(m_program, "a_position");
    m_texCoordSlot = glGetAttribLocation(m_program, "a_texCoord");
    m_colorSlot = glGetAttribLocation(m_program, "a_color");
    glUseProgram(m_program);
    glUniform1i(glGetUniformLocation(m_program, "u_texture"), 0);

    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    std::vector<GLushort> indices(kMaxQuads * 6);
    for (std::size_t q = 0; q < kMaxQuads; ++q) {
        const auto v = static_cast<GLushort>(q * 4);
        const GLushort quad[6] = {v, GLushort(v + 1), GLushort(v + 2), v, GLushort(v + 2), GLushort(v + 3)};
        std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    setNearestClamped();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    return true;
}

unsigned GlPainter::textureFor(const Texture& texture) {
    if (const auto it = m_textures.find(&texture); it != m_textures.end()) return it->second;
    if (m_refused.contains(&texture)) return 0;
    const int w = texture.pixelsWide(), h = texture.pixelsHigh();
    if (w > m_maxTextureSize || h > m_maxTextureSize) {
        m_refused.insert(&texture);
        log("gl", "\"" + texture.fileName() + "\" is " + std::to_string(w) + " x " + std::to_string(h) +
                      " pixels, over this GPU's " + std::to_string(m_maxTextureSize) + ": not drawn");
        return 0;
    }
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    setNearestClamped();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);  // RGBA rows are always whole words
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, texture.premultiplied().data());
    ++m_uploads;
    m_stateSet = false;  // the bound texture changed under the batch
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        m_refused.insert(&texture);
        log("gl", "cannot upload \"" + texture.fileName() + "\" (GL error " + std::to_string(error) + "): not drawn");
        return 0;
    }
    m_textures.emplace(&texture, name);
    return name;
}

GlPainter::Offscreen& GlPainter::offscreen(std::size_t depth, int width, int height) {
    if (m_offscreens.size() <= depth) m_offscreens.resize(depth + 1);
    Offscreen& o = m_offscreens[depth];
    if (o.framebuffer && o.width == width && o.height == height) return o;
    if (!o.framebuffer) {
        glGenFramebuffers(1, &o.framebuffer);
        glGenTextures(1, &o.texture);
    }
    glBindTexture(GL_TEXTURE_2D, o.texture);
    setNearestClamped();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, o.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, o.texture, 0);
    o.width = width;
    o.height = height;
    m_stateSet = false;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log("gl", "cannot draw off-screen: a cross-fade shows its new scene at once");
        o.width = o.height = 0;
    }
    return o;
}

void GlPainter::draw(const std::vector<Canvas::Command>& calls, Size design, int targetWidth, int targetHeight) {
    const std::uintptr_t context = currentGlContext();
    assert(context && "GlPainter::draw needs a current GL context");
    if (!context || targetWidth <= 0 || targetHeight <= 0 || !(design.width > 0) || !(design.height > 0)) return;
    if (context != m_context) {
        invalidate();
        m_context = context;
    }
    if (!m_made) makeObjects();
    if (!m_doomed.empty()) {
        glDeleteTextures(static_cast<GLsizei>(m_doomed.size()), m_doomed.data());
        m_doomed.clear();
    }
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    const Target target{design, targetWidth, targetHeight, static_cast<unsigned>(bound)};
    glViewport(0, 0, targetWidth, targetHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    if (m_program) {
        glUseProgram(m_program);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        glEnableVertexAttribArray(static_cast<GLuint>(m_positionSlot));
        glEnableVertexAttribArray(static_cast<GLuint>(m_texCoordSlot));
        glEnableVertexAttribArray(static_cast<GLuint>(m_colorSlot));
        glVertexAttribPointer(static_cast<GLuint>(m_positionSlot), 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, x)));
        glVertexAttribPointer(static_cast<GLuint>(m_texCoordSlot), 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, s)));
        glVertexAttribPointer(static_cast<GLuint>(m_colorSlot), 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, r)));
    }
    m_drawCalls = 0;
    m_stateSet = false;
    run(calls, target, 0);
    flushBatch();
    glDisable(GL_SCISSOR_TEST);
}

void GlPainter::run(const std::vector<Canvas::Command>& calls, const Target& target, std::size_t depth) {
    using Op = Canvas::Command::Op;
    for (const Canvas::Command& c : calls) {
        switch (c.op) {
            case Op::clear: {
                flushBatch();
                glDisable(GL_SCISSOR_TEST);
                m_stateSet = false;
                const unsigned a = c.color.a;
                glClearColor(div255(c.color.r * a) / 255.0f, div255(c.color.g * a) / 255.0f,
                             div255(c.color.b * a) / 255.0f, static_cast<float>(a) / 255.0f);
                glClear(GL_COLOR_BUFFER_BIT);
                break;
            }
            case Op::quad: {
                if (m_failed) break;
                const unsigned a = c.color.a;
                const std::uint8_t color[4] = {div255(c.color.r * a), div255(c.color.g * a), div255(c.color.b * a),
                                               c.color.a};
                const float st[4][2] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
                putQuad(m_white, c.paint.blend, c.clip, c.toWorld, c.quad, st, color, target);
                break;
            }
            case Op::texture: {
                if (m_failed || !c.texture) break;
                const unsigned name = textureFor(*c.texture);
                if (!name) break;
                // The canvas's own mapping from the quad's local space (y up) to texels (rows down).
                const Paint& p = c.paint;
                const double rx = c.texRect.minX(), ry = c.texRect.minY();
                const double rw = c.texRect.size.width, rh = c.texRect.size.height;
                const double s0 = p.flipX ? rx + rw : rx, s1 = p.flipX ? rx : rx + rw;
                const double t0 = p.flipY ? ry : ry + rh, t1 = p.flipY ? ry + rh : ry;
                const double w = c.texture->pixelsWide(), h = c.texture->pixelsHigh();
                const float st[4][2] = {{float(s0 / w), float(t0 / h)},
                                        {float(s1 / w), float(t0 / h)},
                                        {float(s1 / w), float(t1 / h)},
                                        {float(s0 / w), float(t1 / h)}};
                const std::uint8_t color[4] = {div255(unsigned{p.tint.r} * p.opacity),
                                               div255(unsigned{p.tint.g} * p.opacity),
                                               div255(unsigned{p.tint.b} * p.opacity), p.opacity};
                putQuad(name, p.blend, c.clip, c.toWorld, c.quad, st, color, target);
                break;
            }
            case Op::composite: {
                if (m_failed || !c.layer) break;
                flushBatch();
                Offscreen& layer = offscreen(depth, target.width, target.height);
                if (!layer.width) {
                    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
                    break;
                }
                glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
                m_stateSet = false;
                run(c.layer->recording(), {target.design, target.width, target.height, layer.framebuffer}, depth + 1);
                flushBatch();
                glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
                m_stateSet = false;
                // The layer's rows run bottom-up like the target's: its texture lies on the
                // design rectangle the right way up.
                const std::uint8_t o = c.color.a;
                const std::uint8_t color[4] = {o, o, o, o};
                const float st[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                putQuad(layer.texture, BlendMode::over, c.clip, Affine::identity(), target.design, st, color,
                        target);
                flushBatch();
                break;
            }
        }
    }
}

void GlPainter::putQuad(unsigned texture, BlendMode blend, const Canvas::Box& clip, const Affine& toWorld, Size quad,
                        const float st[4][2], const std::uint8_t color[4], const Target& target) {
    if (!(quad.width > 0) || !(quad.height > 0)) return;
    // The clip is in canvas pixels (rows down); the scissor box in target pixels (rows up).
    const double kx = target.width / static_cast<double>(target.design.width);
    const double ky = target.height / static_cast<double>(target.design.height);
    const double designH = target.design.height;
    const State state{texture,
                      blend,
                      static_cast<int>(std::lround(clip.x0 * kx)),
                      static_cast<int>(std::lround((designH - clip.y1) * ky)),
                      static_cast<int>(std::lround(clip.x1 * kx)),
                      static_cast<int>(std::lround((designH - clip.y0) * ky))};
    if (state.x0 >= state.x1 || state.y0 >= state.y1) return;
    if (!m_batch.empty() && (!(state == m_batchState) || m_batch.size() / 4 >= kMaxQuads)) flushBatch();
    m_batchState = state;
    const Vec2 corners[4] = {{0, 0}, {quad.width, 0}, {quad.width, quad.height}, {0, quad.height}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 world = toWorld.apply(corners[i]);
        m_batch.push_back({static_cast<float>(world.x / target.design.width * 2 - 1),
                           static_cast<float>(world.y / target.design.height * 2 - 1), st[i][0], st[i][1], color[0],
                           color[1], color[2], color[3]});
    }
}

void GlPainter::flushBatch() {
    if (m_batch.empty()) return;
    const State& s = m_batchState;
    if (!m_stateSet || s.texture != m_current.texture) glBindTexture(GL_TEXTURE_2D, s.texture);
    if (!m_stateSet || s.blend != m_current.blend)
        glBlendFunc(GL_ONE, s.blend == BlendMode::add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    if (!m_stateSet || s.x0 != m_current.x0 || s.y0 != m_current.y0 || s.x1 != m_current.x1 || s.y1 != m_current.y1) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0);
    }
    m_current = s;
    m_stateSet = true;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_batch.size() * sizeof(Vertex)), m_batch.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_batch.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++m_drawCalls;
    m_batch.clear();
}

Image GlPainter::readPixels(int width, int height) {
    Image out(std::max(width, 1), std::max(height, 1));
    if (width <= 0 || height <= 0 || !contextCurrent()) return out;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    std::vector<Pixel> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's first row is the bottom one.
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width), width,
                    &out.at(0, y));
    return out;
}

}  // namespace eng
