#pragma once

#include "host/Window.h"
#include "host/render/Renderer.h"

namespace host {

/// Where the running engine is seen: a window and the renderer that fills it.
class Display {
public:
    explicit Display(const WindowOptions& options);
    ~Display();

    /// Draws the world and the UI as they are now. `window.Present()` shows them.
    void Draw();

    Window window;
    Renderer renderer;
};

} // namespace host
