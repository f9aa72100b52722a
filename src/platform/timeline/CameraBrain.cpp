/*
 * Moves a camera rig to the virtual camera that leads. Brains register with `CameraDirector` while
 * enabled; its `Step` picks a leader in the camera phase and calls `Follow` on them. `Follow`
 * remembers the view last shown, and blends from it or from the outgoing camera, which may still
 * be moving. With no leader the rig stays where it was.
 */
#include "platform/timeline/CameraBrain.h"

#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/timeline/VirtualCamera.h"

Camera& CameraBrain::CreateRig(const std::string& name) {
    GameObject& rig = GameObject::Create(name + " Rig");
    Camera& camera = rig.CreateChild(name).AddComponent<Camera>();
    rig.AddComponent<CameraBrain>().camera = camera;
    return camera;
}

VirtualCamera* CameraBrain::Live() const {
    return m_live && m_live->IsActiveAndEnabled() ? m_live.Get() : nullptr;
}

void CameraBrain::OnEnable() {
    Service<CameraDirector>().brains.emplace_back(this);
}

void CameraBrain::OnDisable() {
    std::erase(Service<CameraDirector>().brains, this);
}

CameraBrain::View CameraBrain::ViewOf(const VirtualCamera& source) {
    View view{source.transform().Position(), source.transform().Rotation(), source.fieldOfView};
    if (source.lookAt) {
        view.subject = source.lookAt->Position() + source.lookOffset;
        view.rotation = LookRotation(*view.subject - view.position);
    }
    return view;
}

CameraBrain::View CameraBrain::Mix(const View& from, const View& to, float t) {
    View view{glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
              glm::mix(from.fieldOfView, to.fieldOfView, t)};
    if (from.subject && to.subject) {
        // Distance is mixed apart from direction: between two cameras 10 m from the subject on
        // opposite sides the view stays 10 m away, where a straight mix of positions would pass
        // through the middle.
        const float distance = glm::mix(glm::distance(from.position, *from.subject),
                                        glm::distance(to.position, *to.subject), t);
        const Vec3 forward = view.rotation * kForward;
        view.subject = glm::mix(*from.subject, *to.subject, t);
        view.position = *view.subject - forward * distance;
        view.rotation = LookRotation(forward);
    }
    return view;
}

void CameraBrain::Follow(VirtualCamera& leader) {
    if (m_live != &leader) {
        // Must be asked before `m_blend` is reset. A change in mid-blend has no single camera to
        // blend from, so the mixed view last shown stays frozen in `m_from`.
        m_outgoing = IsBlending() ? nullptr : m_live;
        // With nothing shown yet the blend starts out finished, so the first view cuts in.
        m_blend = m_shown ? 0 : 1;
        m_from = m_shown.value_or(View{});
        m_live = leader;
    }
    m_blend =
        leader.blendSeconds > 0 ? Clamp01(m_blend + Time::RealDelta() / leader.blendSeconds) : 1;
    m_shown = ViewOf(leader);
    if (IsBlending()) {
        if (m_outgoing)
            m_from = ViewOf(*m_outgoing);
        m_shown = Mix(m_from, *m_shown, glm::smoothstep(0.0f, 1.0f, m_blend));
    }
    transform().SetPose(m_shown->position, m_shown->rotation);
    if (camera)
        camera->fieldOfView = m_shown->fieldOfView;
}

void CameraDirector::Step(Phase phase) {
    if (phase != Phase::Cameras)
        return;
    VirtualCamera* leader = nullptr;
    for (const Ref<VirtualCamera>& candidate : candidates)
        if (!leader || candidate->priority >= leader->priority)
            leader = candidate.Get();
    if (leader)
        for (const Ref<CameraBrain>& brain : brains)
            brain->Follow(*leader);
}
