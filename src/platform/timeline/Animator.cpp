/*
 * Runs named states built from optional callbacks. `Play` exits the old state, enters the new one
 * and steps it at 0; `LateUpdate` then steps it with the growing time. A camera state is an
 * ordinary state that switches the camera's object on and off.
 */
#include "platform/timeline/Animator.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/timeline/VirtualCamera.h"

void Animator::AddState(const std::string& name, State state) {
    m_states[name] = std::move(state);
}

void Animator::AddCameraState(const std::string& name, VirtualCamera& camera,
                              std::optional<CameraShot> shot) {
    // Off until its state is entered, so that a camera merely added does not compete to be shown.
    camera.gameObject().SetActive(false);
    const Ref<VirtualCamera> view(camera);
    State state{.enter = [view] { view->gameObject().SetActive(true); },
                .exit = [view] { view->gameObject().SetActive(false); }};
    if (shot)
        state.step = [this, view, shot](float time) {
            shot->Apply(*view, time, &transform(), &transform());
        };
    AddState(name, std::move(state));
}

void Animator::Play(const std::string& name) {
    if (!m_states.contains(name)) {
        Log::Warning("{} has no animation state \"{}\"", gameObject().name, name);
        return;
    }
    if (name == m_current)
        return;
    if (!m_current.empty() && m_states[m_current].exit)
        m_states[m_current].exit();
    m_current = name;
    m_time = 0;
    const State& state = m_states[name];
    if (state.enter)
        state.enter();
    // Gives the state its first pose at once, before `LateUpdate` has added any time.
    if (state.step)
        state.step(0);
}

void Animator::Start() {
    if (m_current.empty() && !defaultState.empty())
        Play(defaultState);
}

void Animator::LateUpdate() {
    m_time += Time::Delta();
    if (!m_current.empty() && m_states[m_current].step)
        m_states[m_current].step(m_time);
}
