/*
 * Implements the rotation, scaling and child operations that are too long for the header. Rotation
 * setters read all the Euler angles, replace z and write them back. The scale tweens share
 * `TweenAxes`, and the operations on children start from the list that `GetChilds` returns.
 */
#include "Base/utilities/TransformExtend.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace TransformExtend {
namespace {

Vec3 AnglesOf(Quat rotation) {
    // `glm::mod` rounds down, so negative angles wrap upwards: -90 becomes 270.
    return glm::mod(ToEuler(rotation), 360.0f);
}

/// Leaves the axes where `axes` is 0 to whoever else moves them.
void TweenAxes(Transform& t, Vec3 axes, float end, float duration, Done done, Ease ease) {
    // The starting scale is captured once here. The transform is held by reference, and the tween
    // is bound to it.
    Tween tween = Tween::Run(t, duration, [=, &t, from = t.LocalScale()](float progress) {
        // The inner mix gives the tweened scale and the outer one picks it where `axes` is 1, with
        // the current scale elsewhere. From 1 to 3 at half way, x alone becomes 2. An x and a y
        // tween can therefore run together.
        t.SetLocalScale(glm::mix(t.LocalScale(), glm::mix(from, Vec3(end), progress), axes));
    });
    tween.SetEase(ease);
    if (done)
        tween.OnComplete(t, std::move(done));
}

} // namespace

Vec3 GetRotation(const Transform& t) {
    return AnglesOf(t.Rotation());
}

Vec3 GetLocalRotation(const Transform& t) {
    const Vec3 angles = AnglesOf(t.LocalRotation());
    // 350 becomes -10, while exactly 180 stays 180.
    return WithAxis(angles, 2, angles.z > 180 ? angles.z - 360 : angles.z);
}

float GetRotation2D(const Transform& t) {
    return GetRotation(t).z;
}

float GetLocalRotation2D(const Transform& t) {
    // Skips `GetLocalRotation`, whose z is signed, so this one stays between 0 and 360.
    return AnglesOf(t.LocalRotation()).z;
}

void SetRotation2D(Transform& t, float z) {
    SetRotation(t, WithAxis(GetRotation(t), 2, z));
}

void SetLocalRotation2D(Transform& t, float z) {
    SetLocalRotation(t, WithAxis(GetLocalRotation(t), 2, z));
}

void SetLocalScale(RectTransform& rect, float scale) {
    SetScale(rect.transform(), scale);
}

void SetLocalScale(RectTransform& rect, Vec3 scale) {
    SetScale(rect.transform(), scale);
}

void DOLocalScaleX(RectTransform& rect, float end, float duration, Done done, Ease ease) {
    TweenAxes(rect.transform(), {1, 0, 0}, end, duration, std::move(done), ease);
}

void DOLocalScaleY(RectTransform& rect, float end, float duration, Done done, Ease ease) {
    TweenAxes(rect.transform(), {0, 1, 0}, end, duration, std::move(done), ease);
}

void DOLocalScale(RectTransform& rect, float end, float duration, Done done, Ease ease) {
    TweenAxes(rect.transform(), {1, 1, 0}, end, duration, std::move(done), ease);
}

std::vector<Ref<Transform>> GetChilds(const Transform& t) {
    std::vector<Ref<Transform>> children;
    // Destroyed children can remain listed for a while, so those already marked are left out and
    // are not destroyed twice.
    for (const auto& child : t.gameObject().Children())
        if (!child->IsDoomed())
            children.emplace_back(child->transform());
    return children;
}

Transform& ClearChild(Transform& t) {
    // Works through a separate list, so destruction cannot disturb the loop.
    for (auto children = GetChilds(t); !children.empty(); children.pop_back())
        Destroy(children.back()->gameObject());
    return t;
}

Transform& RecycleChild(Transform& t) {
    return ClearChild(t);
}

void SetLayer(Transform& t, int layer) {
    t.gameObject().layer = layer;
    // Recurses through `GetChilds`, so a child marked for destruction keeps its layer, as does all
    // below it.
    for (const auto& child : GetChilds(t))
        SetLayer(*child, layer);
}

} // namespace TransformExtend
