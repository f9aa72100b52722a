/*
 * Runs the UI's part of a frame: Step handles input in one phase and lays out the shown canvases
 * in another, and Paint gathers the drawing. Registered canvases and event systems are held by
 * references that can go dead, so each use filters or tests them.
 */
#include "platform/ui/UISystem.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/UIParticles.h"
#include "platform/ui/UIQuery.h"
#include "platform/ui/draw/Painter.h"

#include <algorithm>

namespace {

/// Text may stick out of its rectangle by this many pixels and still be drawn at a clip's edge.
constexpr float kCullMargin = 64;

template <class T>
void AddAlive(std::vector<Ref<T>>& list, T& added) {
    // Dead entries are swept out at each registration, so that the list does not grow as scenes
    // come and go.
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
    list.emplace_back(added);
}

// Particles fly out of their rectangle, so its place does not tell whether they can be seen.
bool IsOutOfSight(const PlacedRect& placed, const Graphic& graphic) {
    return placed.VisibleRect().Grown(Vec2(kCullMargin)).IsEmpty() &&
           !dynamic_cast<const UIParticles*>(&graphic);
}

} // namespace

UISystem::UISystem() : m_touches(std::make_unique<TouchRouter>()) {}
// Defined here because the unique pointer needs the complete TouchRouter to delete it.
UISystem::~UISystem() = default;

void UISystem::Register(Canvas& canvas) {
    AddAlive(m_canvases, canvas);
}

void UISystem::Register(EventSystem& eventSystem) {
    AddAlive(m_eventSystems, eventSystem);
}

std::vector<Ref<Canvas>> UISystem::Canvases() const {
    // Works on a copy, so a canvas registered while a caller loops does not disturb it. Canvases
    // of equal order stay in order of registration.
    std::vector<Ref<Canvas>> shown = m_canvases;
    std::erase_if(shown, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsShown(); });
    std::ranges::stable_sort(shown, {},
                             [](const Ref<Canvas>& canvas) { return canvas->sortOrder; });
    return shown;
}

bool UISystem::AcceptsInput() const {
    // One living but disabled event system is enough to refuse input; with none registered, input
    // is accepted.
    return std::ranges::none_of(m_eventSystems, [](const Ref<EventSystem>& system) {
        return system && !system->IsEnabled();
    });
}

void UISystem::Step(Phase phase) {
    if (phase == Phase::Input) {
        HandleInput();
    } else if (phase == Phase::Layout) {
        for (const Ref<Canvas>& canvas : Canvases())
            Guarded("UI layout", [&] { RebuildLayout(canvas->rectTransform()); });
    }
}

void UISystem::HandleInput() {
    const Input& input = Service<Input>();
    m_touches->ReleaseLost();
    // Asked anew for each touch, since the first of a frame may disable the event system.
    for (const Touch& touch : std::vector(input.Touches()))
        if (AcceptsInput())
            m_touches->Route(touch);

    // Asked again after the touches: if one of them shut input off, the fingers still held are let
    // go in this same frame and the Back key is ignored.
    if (!AcceptsInput())
        m_touches->ReleaseAll();
    else if (Button* back = input.WasPressed(Key::Back) ? UIQuery::BackButton() : nullptr)
        Guarded("the Back key", [&] { back->Click(); });
}

const DrawList2D& UISystem::Paint() {
    // The list is refilled on each call, so the returned reference holds this frame's drawing just
    // until the next Paint.
    m_drawList.Clear();
    Atlas& atlas = Service<Atlas>();
    WalkCanvases(WalkFor::Drawing, [&](const PlacedRect& placed) {
        Graphic* graphic = placed.rectTransform->roles().graphic.Get();
        if (!graphic || !graphic->IsEnabled() || graphic->color.a <= 0 ||
            IsOutOfSight(placed, *graphic))
            return;
        Painter painter(m_drawList, atlas, placed.toScreen, placed.clip, placed.tint);
        Guarded("UI drawing", [&] { graphic->Paint(painter, placed.rect); });
    });
    return m_drawList;
}
