#pragma once

#include <memory>

struct Screen;
struct SDL_Window;

namespace host {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool offScreen = false; ///< Draws into memory, and needs no display.
};

/// A resizable window with a current OpenGL ES 3.0 context.
class Window {
public:
    static bool Allows(int width, int height);

    /// Throws when there is no display or no such context.
    explicit Window(const WindowOptions& options);

    /// Copies the size that is drawn, which may differ from the one asked for.
    void Measure(Screen& screen) const;
    /// Shows what was drawn, no more often than the display can.
    void Present();

    SDL_Window* Handle() const { return m_window.get(); }

private:
    /// Keeps SDL started.
    struct Video {
        explicit Video(bool offScreen);
        Video(const Video&) = delete;
        ~Video();
    };

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    uint64_t m_lastPresent = 0; ///< Milliseconds.
};

} // namespace host
