#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

class Camera;
class VirtualCamera;

/// Moves its own object to the leading virtual camera, after every `LateUpdate`. The real camera
/// is a child, so a shake of the camera's local position shows on top of the view.
class CameraBrain : public Component {
public:
    /// Makes a brain with its camera, and returns the camera.
    static Camera& CreateRig(const std::string& name = "Main Camera");

    Ref<Camera> camera;

    /// The virtual camera being shown or blended to; null when there is none.
    VirtualCamera* Live() const;
    bool IsBlending() const { return m_blend < 1; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraDirector;

    struct View {
        Vec3 position;
        Quat rotation{1, 0, 0, 0};
        float fieldOfView = 0;
        std::optional<Vec3> subject;
    };

    static View ViewOf(const VirtualCamera& source);
    static View Mix(const View& from, const View& to, float t);
    void Follow(VirtualCamera& leader);

    Ref<VirtualCamera> m_live;
    Ref<VirtualCamera> m_outgoing; ///< Keeps `m_from` moving while it lasts.
    View m_from;
    std::optional<View> m_shown;
    float m_blend = 1;
};

/// Picks the leading virtual camera each frame and hands it to the brains.
class CameraDirector : public System {
public:
    std::vector<Ref<VirtualCamera>> candidates; ///< In the order they were enabled.
    std::vector<Ref<CameraBrain>> brains;

    void Step(Phase phase) override;
};
