/*
 * Builds tweens that read and write a transform through its getters and setters. Moves and scales
 * go through `Tween::To`, from the value found when the tween begins to a fixed end. Punches and
 * shakes add a passing offset to a resting value instead, and are listed in a service so that a
 * new one can first end an earlier one on the same property. `ProvideTransformOffsets` must
 * therefore run before the first punch or shake.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/core/RandomStream.h"
#include "platform/scene/Engine.h"
#include "platform/scene/PrivateServices.h"
#include "platform/scene/Transform.h"

#include <numbers>
#include <vector>

namespace {

/// One of a transform's vectors.
struct Property {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);

    // Compares both member pointers. A punch of the scale and a shake of the local position
    // differ, so they can play together.
    bool operator==(const Property&) const = default;
};

constexpr Property kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property kScale{&Transform::LocalScale, &Transform::SetLocalScale};

// The callbacks hold the transform by reference. This relies on it also being the tween's target,
// since the player does not advance a tween whose target is gone.
Tween TweenVector(Transform& transform, Property property, Vec3 end, float seconds) {
    return Tween::To(
        transform, [&transform, property] { return (transform.*property.get)(); },
        [&transform, property](Vec3 value) { (transform.*property.set)(value); }, end, seconds);
}

Tween TweenAxis(Transform& transform, Property property, int axis, float end, float seconds) {
    const auto get = [&transform, property, axis] { return (transform.*property.get)()[axis]; };
    const auto set = [&transform, property, axis](float value) {
        // Reads the whole vector again at each step and replaces one component, so an X tween and
        // a Y tween on the same position can run together without undoing each other.
        Vec3 vector = (transform.*property.get)();
        vector[axis] = value;
        (transform.*property.set)(vector);
    };
    return Tween::To(transform, get, set, end, seconds);
}

/// The punches and shakes that are playing.
struct Offsets {
    struct Entry {
        Ref<Transform> transform;
        Property property;
        Tween tween;
    };
    std::vector<Entry> entries;
};

/// Adds `offset(t)` to the value it finds, and puts that value back when it is interrupted. It ends
/// an earlier one on the same property, whose offset it would otherwise keep for good.
Tween TweenOffset(Transform& transform, Property property, float seconds,
                  std::function<Vec3(float)> offset) {
    // The kill must come before the new tween reads its resting value. If a scale of 1 is at 1.15
    // in mid punch, the kill puts back 1 and the new punch rests on 1, not on 1.15.
    auto& playing = Service<Offsets>().entries;
    for (Offsets::Entry& entry : playing)
        if (entry.transform == &transform && entry.property == property)
            entry.tween.Kill();
    // Also drops the entries that ended by themselves, which nothing else removes.
    std::erase_if(playing, [](const Offsets::Entry& entry) { return !entry.tween.IsPlaying(); });

    // Shared because the step and the two callbacks are separate copies that must see one value.
    // It is filled when the tween begins, after any delay.
    const auto rest = std::make_shared<Vec3>();
    const auto step = [=, &transform](float t) { (transform.*property.set)(*rest + offset(t)); };
    Tween tween = Tween::Run(transform, seconds, step)
                      .SetEase(Ease::Linear)
                      .OnBegin([=, &transform] { *rest = (transform.*property.get)(); })
                      .OnInterrupt([=, &transform] { (transform.*property.set)(*rest); });
    playing.push_back({transform, property, tween});
    return tween;
}

Tween TweenRotation(Transform& transform, float seconds, std::function<Quat(Quat, float)> turn) {
    // Each step turns from this saved rotation, not from the last one, so errors do not build up.
    const auto from = std::make_shared<Quat>();
    const auto step = [=, &transform](float t) { transform.SetLocalRotation(turn(*from, t)); };
    return Tween::Run(transform, seconds, step).OnBegin([=, &transform] {
        *from = transform.LocalRotation();
    });
}

} // namespace

Tween TweenMove(Transform& transform, Vec3 position, float seconds) {
    return TweenVector(transform, kPosition, position, seconds);
}

Tween TweenMoveY(Transform& transform, float y, float seconds) {
    return TweenAxis(transform, kPosition, 1, y, seconds);
}

Tween TweenLocalMove(Transform& transform, Vec3 position, float seconds) {
    return TweenVector(transform, kLocalPosition, position, seconds);
}

Tween TweenLocalMoveX(Transform& transform, float x, float seconds) {
    return TweenAxis(transform, kLocalPosition, 0, x, seconds);
}

Tween TweenLocalMoveY(Transform& transform, float y, float seconds) {
    return TweenAxis(transform, kLocalPosition, 1, y, seconds);
}

Tween TweenScale(Transform& transform, Vec3 scale, float seconds) {
    return TweenVector(transform, kScale, scale, seconds);
}

Tween TweenScale(Transform& transform, float scale, float seconds) {
    return TweenScale(transform, Vec3(scale), seconds);
}

Tween TweenSpin(Transform& transform, Vec3 localAxis, float degrees, float seconds) {
    return TweenRotation(transform, seconds, [=](Quat from, float t) {
        // Multiplying on the right makes the axis the object's own; it must have unit length. The
        // angle is what advances, so a turn of 360 degrees stands at 180 half way, where blending
        // the start and end rotations would not move at all.
        return from * glm::angleAxis(glm::radians(degrees) * t, localAxis);
    });
}

Tween TweenPunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato,
                      float elasticity) {
    // A whole number of swings makes the sine end at zero. With 10 a second for 0.25 s, 2.5 rounds
    // to 3 swings, with heights of 1, 2/3 and 1/3.
    const float swings = std::max(std::round(static_cast<float>(vibrato) * seconds), 1.0f);
    return TweenOffset(transform, kScale, seconds, [=](float t) {
        // Each swing is smaller than the one before, and the first is the whole punch.
        const float fade = 1 - std::floor(t * swings) / swings;
        // Each swing is half a sine wave, outwards and inwards by turns. With 3 swings, `t` = 0.5
        // is the middle of the second: the sine is -1 and the fade 2/3, giving -2/3 of the punch
        // before `elasticity`, which scales only the inward swings.
        const float swing = std::sin(t * swings * std::numbers::pi_v<float>) * fade;
        return punch * (swing < 0 ? swing * elasticity : swing);
    });
}

Tween TweenShakePosition(Transform& transform, float seconds, float strength, int vibrato,
                         bool fadeOut) {
    // At least two, so that one point lies between the two ends at rest.
    const int jolts = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
    RandomStream random(jolts);
    std::vector<Vec3> path(jolts + 1); // Starts and ends at rest.
    for (int i = 1; i < jolts; ++i) {
        const Vec3 direction{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                             random.Range(-1.0f, 1.0f)};
        // With 4 jolts the three inner points get 0.75, 0.5 and 0.25 of the strength.
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(jolts) : 1;
        path[i] = NormalizeOr(direction, kUp) * strength * fade;
    }
    return TweenOffset(transform, kLocalPosition, seconds, [=](float t) {
        const float along = Clamp01(t) * static_cast<float>(jolts);
        // At `t` = 1 with 4 jolts, `along` is 4; the limit keeps `i` at 3, so `path[i + 1]` exists
        // and the mix lands fully on the last point, which is zero.
        const int i = std::min(static_cast<int>(along), jolts - 1);
        return glm::mix(path[i], path[i + 1], along - static_cast<float>(i));
    });
}

void ProvideTransformOffsets(Engine& engine) {
    engine.Provide<Offsets>(std::make_unique<Offsets>());
}
