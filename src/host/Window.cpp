#include "host/Window.h"

#include "platform/scene/Screen.h"

#include <SDL.h>
#include <fmt/format.h>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded. Once it is unloaded, what its globals point to looks leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace host {
namespace {

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 180;
constexpr int kMaxSide = 8192;

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

} // namespace

Window::Video::Video(bool offScreen) {
    if (offScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads events off screen, so Ctrl+C must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("cannot open the display");

    // Left to itself SDL falls back to drawing where nobody can see it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

bool Window::Allows(int width, int height) {
    return width >= kMinWidth && height >= kMinHeight && width <= kMaxSide && height <= kMaxSide;
}

Window::Window(const WindowOptions& options)
    : m_video(options.offScreen), m_window(nullptr, SDL_DestroyWindow),
      m_context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_window.reset(SDL_CreateWindow("Okandra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags));
    if (!m_window)
        Fail("cannot open an OpenGL ES 3.0 window");
    m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context)
        Fail("cannot create an OpenGL ES 3.0 context");

    SDL_SetWindowMinimumSize(m_window.get(), kMinWidth, kMinHeight);
    // Adaptive where there is such a thing: a late frame then tears instead of waiting a whole one.
    if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput(); // An input method would swallow the driving keys.
}

void Window::Measure(Screen& screen) const {
    SDL_GL_GetDrawableSize(m_window.get(), &screen.width, &screen.height);
    screen.width = std::max(screen.width, 1);
    screen.height = std::max(screen.height, 1);
}

void Window::Present() {
    SDL_GL_SwapWindow(m_window.get());

    // Some drivers accept a swap interval and then never wait.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &mode);
    const uint64_t earliest = m_lastPresent + 1000 / std::max(mode.refresh_rate, 60) - 1;
    if (const uint64_t now = SDL_GetTicks64(); now < earliest)
        SDL_Delay(static_cast<Uint32>(earliest - now));
    m_lastPresent = SDL_GetTicks64();
}

} // namespace host
