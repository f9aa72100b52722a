/*
 * Walks each canvas tree from parent to child, handing down a placed rectangle by value. Each
 * object adds its own transform, tint and clip to its copy, so the changes reach its descendants
 * but not its siblings.
 */
#include "platform/ui/CanvasWalk.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/UISystem.h"

namespace {

void ApplyLook(const Control& control, PlacedRect& placed) {
    const float scale = control.LookScale();
    // Scales about the centre: with the centre at 50 and a scale of 0.9, 50 stays at 50 and 0
    // moves to 5.
    placed.toScreen =
        placed.toScreen * Affine{glm::mat2(scale), placed.rect.Center() * (1 - scale)};
    placed.tint *= Color(Vec3(control.LookBrightness()), 1);
}

void Walk(PlacedRect placed, WalkFor purpose, const std::function<void(const PlacedRect&)>& visit) {
    const RectTransform::Roles& roles = placed.rectTransform->roles();
    if (roles.group && roles.group->IsEnabled()) {
        placed.tint.a *= Clamp01(roles.group->alpha);
        placed.blocksRaycasts &= roles.group->blocksRaycasts;
    }
    // Returning before the visit leaves out the object and all its descendants.
    if (placed.rectTransform->concealed || !placed.toScreen.IsInvertible())
        return;
    if (purpose == WalkFor::Drawing) {
        if (placed.tint.a <= 0)
            return;
        if (roles.control)
            ApplyLook(*roles.control, placed);
    }
    visit(placed);

    // Done after the visit, so the mask narrows the clip its descendants receive and not its own.
    if (roles.mask && roles.mask->IsEnabled())
        placed.clip = placed.VisibleRect();
    for (const auto& object : placed.rectTransform->gameObject().Children()) {
        auto* child =
            object->IsActiveInHierarchy() ? object->GetComponent<RectTransform>() : nullptr;
        // A nested canvas gets its own turn in `WalkCanvases`; entering it here would visit its
        // objects twice.
        if (!child || child->roles().canvas)
            continue;
        PlacedRect inner = placed;
        inner.rectTransform = child;
        inner.rect = child->RectIn(placed.rect);
        inner.toScreen = placed.toScreen * child->ToParent(placed.rect);
        Walk(inner, purpose, visit);
    }
}

} // namespace

void WalkCanvases(WalkFor purpose, const std::function<void(const PlacedRect&)>& visit) {
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    for (const Ref<Canvas>& canvas : Service<UISystem>().Canvases()) {
        RectTransform& root = canvas->rectTransform();
        Walk({&root, root.LocalRect(), root.ToScreen(), screen}, purpose, visit);
    }
}
