#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Content;
class RectTransform;
class VirtualCamera;

/// One view of the car on show. It stands its camera so that the subject fills the part of the
/// screen which the UI leaves free, whatever the screen's shape.
class ShowroomView : public Component {
public:
    Ref<VirtualCamera> camera;
    Ref<RectTransform> frame;

    /// Takes its numbers from an entry of tuning/garage_views.json.
    void Read(const Content& tuning);
    /// Swings round the subject by a drag, given in screen heights.
    void Orbit(Vec2 drag);

    void OnEnable() override;
    void LateUpdate() override;

private:
    Vec3 Subject() const;

    Vec2 m_home{0};   ///< Yaw from the car's nose toward its left side, and elevation.
    Vec2 m_sway{0};   ///< Degrees to each side, and the seconds that a whole swing takes.
    Vec2 m_extent{1}; ///< The width and height that must fit the frame, in metres.
    Vec3 m_centre{0}; ///< From the car spot, or from the front left hub.
    bool m_onWheel = false;
    float m_reach = 0; ///< The walls keep it this near, in metres.
    Vec2 m_angles{0};
    float m_time = 0;
};
