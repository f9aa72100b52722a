/*
 * Paints a round, turning map and the markers on it. LateUpdate takes the centre and heading from
 * the target, and Paint uses them to draw first the ground and then the markers, which therefore
 * lie on top. Markers enter and leave a list shared through the engine as they are enabled and
 * disabled. Without a target the last centre and heading stay.
 */
#include "platform/ui/MiniMap.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrivateServices.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UITweens.h"
#include "platform/ui/draw/Painter.h"

#include <vector>

namespace {

struct Markers {
    std::vector<Ref<MiniMapMarker>> enabled;
};

Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

Vec2 RimPoint(int step, int steps) {
    const float angle = glm::two_pi<float>() * static_cast<float>(step) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

void MiniMapMarker::OnEnable() {
    Service<Markers>().enabled.emplace_back(this);
}

void MiniMapMarker::OnDisable() {
    std::erase(Service<Markers>().enabled, Ref<MiniMapMarker>(this));
}

void MiniMap::FadeOn() {
    FadeTo(1, 0.5f);
}

void MiniMap::FadeOff() {
    FadeTo(0, 0.2f);
}

void MiniMap::FadeTo(float alpha, float seconds) {
    CanvasGroup& group = gameObject().Get<CanvasGroup>();
    // Ends the group's earlier fades, so that FadeOff soon after FadeOn does not leave two tweens
    // driving one alpha.
    Tween::KillAll(group);
    TweenFade(group, alpha, seconds).SetRealTime();
}

void MiniMap::LateUpdate() {
    if (!target)
        return;
    m_center = Flat(target->Position());
    // A car that points at the sky has no heading worth following.
    if (const Vec2 ahead = Flat(target->Forward()); glm::length(ahead) > 0.2f)
        m_heading = glm::normalize(ahead);
}

void MiniMap::Paint(Painter& painter, const Rect& rect) {
    PaintGround(painter, rect);
    for (const auto& marker : Service<Markers>().enabled)
        PaintMarker(painter, rect, *marker);
}

void MiniMap::PaintGround(Painter& painter, const Rect& rect) const {
    constexpr int kRimSteps = 40;
    const TextureRegion region = painter.RegionOf(*picture.Load(), 1);
    // `offset` lies in the unit disc with the heading as y, so (0, 1) is `range` metres ahead of
    // the centre. The same offset gives the place on screen and, turned into world x and z, the
    // place in the picture.
    const auto corner = [&](Vec2 offset) {
        const Vec2 world = m_center + (Rightward() * offset.x + m_heading * offset.y) * range;
        return Painter::Corner{rect.Center() + offset * rect.Size() / 2.0f,
                               (world - worldAtBottomLeft) / (worldAtTopRight - worldAtBottomLeft),
                               color};
    };
    // Each quad joins the centre to three rim points and so covers two steps. The step count has
    // to be even for the last quad to end where the first began.
    for (int step = 0; step < kRimSteps; step += 2)
        painter.Quad(region, {corner({0, 0}), corner(RimPoint(step, kRimSteps)),
                              corner(RimPoint(step + 1, kRimSteps)),
                              corner(RimPoint(step + 2, kRimSteps))});
}

void MiniMap::PaintMarker(Painter& painter, const Rect& rect, const MiniMapMarker& marker) const {
    const Vec2 away = (Flat(marker.transform().Position()) - m_center) / range;
    // The axes are perpendicular and of unit length, so dot products undo the turn that
    // PaintGround applies.
    Vec2 offset{glm::dot(away, Rightward()), glm::dot(away, m_heading)};
    // Keeps the whole marker inside the circle: a size of 40 in a width of 200 puts the rim for
    // its centre at 0.8.
    const float rim = 1 - marker.size / rect.Width();
    if (const float distance = glm::length(offset); distance > rim) {
        if (!marker.keepOnRim)
            return;
        offset *= rim / distance;
    }
    const auto sprite = marker.sprite.Load();
    painter.Picture(painter.RegionOf(*sprite, marker.size / sprite->size.x),
                    Rect::Around(rect.Center() + offset * rect.Size() / 2.0f, Vec2(marker.size)),
                    marker.color);
}

void ProvideMiniMapMarkers(Engine& engine) {
    engine.Provide<Markers>(std::make_unique<Markers>());
}
