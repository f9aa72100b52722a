#pragma once

#include "platform/graphics/DrawList2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Event.h"

class Canvas;
class EventSystem;
class TouchRouter;

/// Runs the UI: hands out the touches, lays the canvases out, and draws them when asked. Reach it
/// through `Service`.
class UISystem : public System {
public:
    UISystem();
    ~UISystem() override;

    /// Raised by every button and toggle that is not silent, before its own handlers.
    Event<> onControlClicked;

    /// Everything on screen, back to front. Valid until the next call.
    const DrawList2D& Paint();

    /// The canvases that show, back to front.
    std::vector<Ref<Canvas>> Canvases() const;
    bool AcceptsInput() const;

    void Register(Canvas& canvas);
    void Register(EventSystem& eventSystem);
    void Step(Phase phase) override;

private:
    void HandleInput();

    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Ref<EventSystem>> m_eventSystems;
    std::unique_ptr<TouchRouter> m_touches;
    DrawList2D m_drawList;
};
