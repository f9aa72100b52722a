/*
 * Opens the window and stores its drawable size in the shared Screen before attaching the
 * renderer; each draw then paints the UI and passes the result on with that size.
 */
#include "host/Display.h"

#include "platform/graphics/Graphics.h"
#include "platform/scene/Screen.h"
#include "platform/ui/UISystem.h"

namespace host {

Display::Display(const WindowOptions& options) : window(options) {
    window.Measure(Service<Screen>());
    renderer.Attach();
}

// The body runs before the members are destroyed, so the capture is cleared while the renderer and
// window still exist.
Display::~Display() {
    Service<Graphics>().capture = nullptr;
}

void Display::Draw() {
    const Screen& screen = Service<Screen>();
    renderer.Draw(Service<UISystem>().Paint(), screen.width, screen.height);
}

} // namespace host
