// EglContext: an OpenGL ES 2.0 context with no display, for the GL tests and benchmarks: Mesa's
// EGL on the default display (no X server needed), a pbuffer surface of a given size, made
// current on the calling thread. Where none can be had (no EGL vendor, an emulated CPU), ok()
// is false and why() tells the reason, for a test to skip with.
#pragma once

#include <EGL/egl.h>

#include <string>

namespace eng::testing {

class EglContext {
public:
    EglContext(int width, int height) {
        // Mesa's surfaceless platform first: the default one wants an X server when DISPLAY is set.
        m_display = surfacelessDisplay();
        if (m_display == EGL_NO_DISPLAY || !eglInitialize(m_display, nullptr, nullptr)) {
            m_display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
            if (m_display == EGL_NO_DISPLAY || !eglInitialize(m_display, nullptr, nullptr)) {
                m_why = "no EGL display initialises here";
                m_display = EGL_NO_DISPLAY;
                return;
            }
        }
        const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                     EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                     EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        if (!eglChooseConfig(m_display, attributes, &config, 1, &count) || count < 1) {
            m_why = "no RGBA8 pbuffer config for OpenGL ES 2";
            return;
        }
        const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        m_surface = eglCreatePbufferSurface(m_display, config, size);
        if (m_surface == EGL_NO_SURFACE) {
            m_why = "no pbuffer surface";
            return;
        }
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, version);
        if (m_context == EGL_NO_CONTEXT) {
            m_why = "no OpenGL ES 2 context";
            return;
        }
        if (!eglMakeCurrent(m_display, m_surface, m_surface, m_context)) {
            m_why = "the context cannot be made current";
            return;
        }
        m_ok = true;
    }
    ~EglContext() { destroy(); }
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    bool ok() const { return m_ok; }
    const std::string& why() const { return m_why; }

    // Lets the context and its surface go, as a phone does when the surface is lost.
    void destroy() {
        if (m_display == EGL_NO_DISPLAY) return;
        // Another context made since may be the current one now; it stays current.
        if (m_context != EGL_NO_CONTEXT && eglGetCurrentContext() == m_context)
            eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_context != EGL_NO_CONTEXT) eglDestroyContext(m_display, m_context);
        if (m_surface != EGL_NO_SURFACE) eglDestroySurface(m_display, m_surface);
        m_context = EGL_NO_CONTEXT;
        m_surface = EGL_NO_SURFACE;
        m_ok = false;
    }

private:
    static EGLDisplay surfacelessDisplay() {
        constexpr EGLenum kPlatformSurfacelessMesa = 0x31DD;  // EGL_MESA_platform_surfaceless
        using GetPlatformDisplay = EGLDisplay (*)(EGLenum, void*, const EGLAttrib*);
        const auto get = reinterpret_cast<GetPlatformDisplay>(eglGetProcAddress("eglGetPlatformDisplay"));
        return get ? get(kPlatformSurfacelessMesa, EGL_DEFAULT_DISPLAY, nullptr) : EGL_NO_DISPLAY;
    }

    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLSurface m_surface = EGL_NO_SURFACE;
    EGLContext m_context = EGL_NO_CONTEXT;
    bool m_ok = false;
    std::string m_why;
};

}  // namespace eng::testing
