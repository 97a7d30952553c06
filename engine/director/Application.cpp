/*
 * Keeps the one application object reachable through a process-wide pointer, set on construction
 * and cleared on destruction; running it is just the launch handler.
 */
#include "director/Application.hpp"

#include <cassert>

namespace eng {
namespace {
Application* g_shared = nullptr;
}

Application::Application() {
    assert(!g_shared && "only one application object per process");
    g_shared = this;
}

Application::~Application() {
    if (g_shared == this) g_shared = nullptr;
}

Application* Application::shared() { return g_shared; }

bool Application::run() { return didFinishLaunching(); }

}  // namespace eng
