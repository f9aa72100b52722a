/*
 * Sizes a rectangle from its content or an aspect ratio, or insets it to the screen's safe area.
 */
#include "platform/ui/Fitters.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Graphic.h"

void ContentSizeFitter::ApplyLayout() {
    RectTransform& rect = rectTransform();
    const RectTransform::Roles& roles = rect.roles();
    Vec2 wanted = rect.Size();
    // A layout group that is last in the list takes precedence over a graphic; with neither, the
    // size stays.
    if (const auto* group = dynamic_cast<const LayoutGroup*>(roles.layouts.back().Get()))
        wanted = group->PreferredSize();
    else if (roles.graphic)
        wanted = roles.graphic->PreferredSize();
    rect.SetSize({horizontal ? wanted.x : rect.Size().x, vertical ? wanted.y : rect.Size().y});
}

void AspectRatioFitter::ApplyLayout() {
    RectTransform& rect = rectTransform();
    // Written this way round, the test also turns away NaN.
    if (!(aspectRatio > 0) || !rect.Parent())
        return;
    const bool followsParent = mode == Mode::FitInParent || mode == Mode::EnvelopeParent;
    const Vec2 room = followsParent ? rect.Parent()->Size() : rect.Size();
    const bool roomIsWider = room.x > room.y * aspectRatio;
    // With a ratio of 2 in a parent of 300 by 100, the room is wider than 200: fitting keeps the
    // height and gives 200 by 100, enveloping keeps the width and gives 300 by 150.
    const bool keepsHeight = followsParent ? roomIsWider == (mode == Mode::FitInParent)
                                           : mode == Mode::HeightControlsWidth;
    rect.SetSize(keepsHeight ? Vec2(room.y * aspectRatio, room.y)
                             : Vec2(room.x, room.x / aspectRatio));
}

void SafeArea::ApplyLayout() {
    const RectTransform* root = &rectTransform();
    while (root->Parent())
        root = root->Parent();
    // Dividing by the root's scale turns screen pixels into canvas units: 90 pixels at a scale of
    // 1.5 are 60 units.
    const Vec4 insets = Service<Screen>().safeInsets / root->ToScreen().Scale().x;
    rectTransform().SetOffsets({insets.x, insets.y}, {-insets.z, -insets.w});
}
