/*
 * Gives short functions for reading and changing a transform, mostly one axis at a time. The
 * one-axis setters read the whole vector, replace one component with `WithAxis` and write the
 * vector back through the plain setters. Names with `Local` work relative to the parent, the other
 * position and rotation names in world space. Scale is local throughout.
 */
#pragma once

#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"

// A declaration is enough, since only references to it appear here.
class RectTransform;

/// Short hands for one axis of a transform. Rotations are Euler angles from 0 to 360 degrees.
namespace TransformExtend {

// Works on a copy, so the caller's vector is untouched. `axis` must be 0, 1 or 2 for x, y or z:
// (1, 2, 3) with axis 1 and value 9 gives (1, 9, 3).
inline Vec3 WithAxis(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

Vec3 GetRotation(const Transform& t);
/// Its z runs from -180 to 180.
Vec3 GetLocalRotation(const Transform& t);
float GetRotation2D(const Transform& t);
// Its range differs from the z of `GetLocalRotation`: a tilt of -10 degrees reads 350 here and -10
// there.
float GetLocalRotation2D(const Transform& t);
// Sets an absolute angle and does not add to the present one. The x and y angles are read and
// written back.
void SetRotation2D(Transform& t, float z);
void SetLocalRotation2D(Transform& t, float z);

// A table reads best with one operation to a line.
// clang-format off
inline float GetPosX(const Transform& t) { return t.Position().x; }
inline float GetPosY(const Transform& t) { return t.Position().y; }
inline float GetPosZ(const Transform& t) { return t.Position().z; }
inline float GetLocalPosX(const Transform& t) { return t.LocalPosition().x; }
inline float GetLocalPosY(const Transform& t) { return t.LocalPosition().y; }
inline float GetLocalPosZ(const Transform& t) { return t.LocalPosition().z; }
// Like the setters, this reads the scale set on the object itself, without that of its parents.
inline float GetScaleX(const Transform& t) { return t.LocalScale().x; }
inline float GetScaleY(const Transform& t) { return t.LocalScale().y; }
inline float GetScaleZ(const Transform& t) { return t.LocalScale().z; }

inline void SetPosition(Transform& t, Vec3 v) { t.SetPosition(v); }
inline void SetLocalPosition(Transform& t, Vec3 v) { t.SetLocalPosition(v); }
inline void SetScale(Transform& t, Vec3 v) { t.SetLocalScale(v); }
// The angles are turned into a quaternion here, so reading them back can give other angles for the
// same rotation.
inline void SetRotation(Transform& t, Vec3 v) { t.SetRotation(FromEuler(v)); }
inline void SetLocalRotation(Transform& t, Vec3 v) { t.SetLocalRotation(FromEuler(v)); }
// Scales z too, unlike `DOLocalScale`.
inline void SetScale(Transform& t, float v) { t.SetLocalScale(Vec3(v)); }
// The braces select the `Vec3` overload, so this does not call itself. The other three-number
// setters do the same.
inline void SetPosition(Transform& t, float x, float y, float z) { SetPosition(t, {x, y, z}); }
inline void SetScale(Transform& t, float x, float y, float z) { SetScale(t, {x, y, z}); }
inline void SetRotation(Transform& t, float x, float y, float z) { SetRotation(t, {x, y, z}); }
inline void SetLocalPosition(Transform& t, float x, float y, float z) {
    SetLocalPosition(t, {x, y, z});
}
inline void SetLocalRotation(Transform& t, float x, float y, float z) {
    SetLocalRotation(t, {x, y, z});
}

// World position: under a moved, turned or scaled parent, this can change more than the local x.
inline void SetX(Transform& t, float v) { SetPosition(t, WithAxis(t.Position(), 0, v)); }
inline void SetY(Transform& t, float v) { SetPosition(t, WithAxis(t.Position(), 1, v)); }
inline void SetZ(Transform& t, float v) { SetPosition(t, WithAxis(t.Position(), 2, v)); }
// Relative to the parent, so the other two local coordinates stay exactly as they are.
inline void SetLocalX(Transform& t, float v) { SetLocalPosition(t, WithAxis(t.LocalPosition(), 0, v)); }
inline void SetLocalY(Transform& t, float v) { SetLocalPosition(t, WithAxis(t.LocalPosition(), 1, v)); }
inline void SetLocalZ(Transform& t, float v) { SetLocalPosition(t, WithAxis(t.LocalPosition(), 2, v)); }
inline void SetScaleX(Transform& t, float v) { SetScale(t, WithAxis(t.LocalScale(), 0, v)); }
inline void SetScaleY(Transform& t, float v) { SetScale(t, WithAxis(t.LocalScale(), 1, v)); }
inline void SetScaleZ(Transform& t, float v) { SetScale(t, WithAxis(t.LocalScale(), 2, v)); }
// Adds to the present value, so calls accumulate: from 1, two calls with 2 end at 5. Nothing here
// scales the step by frame time.
inline void AddLocalX(Transform& t, float v) { SetLocalX(t, GetLocalPosX(t) + v); }
inline void AddLocalY(Transform& t, float v) { SetLocalY(t, GetLocalPosY(t) + v); }
inline void AddLocalZ(Transform& t, float v) { SetLocalZ(t, GetLocalPosZ(t) + v); }
// clang-format on

void SetLocalScale(RectTransform& rect, float scale);
// Takes a UI rectangle and scales its transform, z included.
void SetLocalScale(RectTransform& rect, Vec3 scale);

using Done = std::function<void()>;
// Starts a tween and returns without waiting. `done` runs on completion and may be left empty.
// `end` is the final scale, not a factor on the present one.
void DOLocalScaleX(RectTransform& rect, float end, float duration, Done done = {},
                   Ease ease = Ease::OutQuad);
void DOLocalScaleY(RectTransform& rect, float end, float duration, Done done = {},
                   Ease ease = Ease::OutQuad);
/// Scales x and y, and keeps z.
void DOLocalScale(RectTransform& rect, float end, float duration, Done done = {},
                  Ease ease = Ease::OutQuad);

// Leaves out children already marked for destruction, so right after `ClearChild` the list is
// empty.
std::vector<Ref<Transform>> GetChilds(const Transform& t);
/// Both remove every child, last first.
Transform& ClearChild(Transform& t);
// Destroys the children just as `ClearChild` does and keeps none for reuse.
Transform& RecycleChild(Transform& t);
/// Of the object and all its descendants.
void SetLayer(Transform& t, int layer);

} // namespace TransformExtend

namespace VectorExtend {

// Multiplies component by component, neither a dot nor a cross product: (1, 2, 3) and (2, 0, 1)
// give (2, 0, 3).
inline Vec3 Multi(Vec3 a, Vec3 b) {
    return a * b;
}
inline Vec3 Multi(Vec3 a, float x, float y, float z) {
    return a * Vec3(x, y, z);
}
inline Vec2 Multi(Vec2 a, Vec2 b) {
    return a * b;
}

} // namespace VectorExtend
