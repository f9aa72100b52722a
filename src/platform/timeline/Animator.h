#pragma once

#include "platform/scene/Component.h"
#include "platform/timeline/CameraShot.h"

#include <map>
#include <optional>

/// Plays one of several named states at a time, on game time.
class Animator : public Component {
public:
    struct State {
        std::function<void()> enter;
        std::function<void(float)> step; ///< Is given the seconds since the state began.
        std::function<void()> exit;
    };

    std::string defaultState; ///< Played when it first runs, unless another already is.

    void AddState(const std::string& name, State state);
    /// A state during which the object of `camera` is active. With a `shot` the camera also flies
    /// it, relative to the animator's object.
    void AddCameraState(const std::string& name, VirtualCamera& camera,
                        std::optional<CameraShot> shot = {});

    /// Playing the current state again changes nothing. An unknown name logs a warning.
    void Play(const std::string& name);
    /// Empty before the first state.
    const std::string& CurrentState() const { return m_current; }

    void Start() override;
    void LateUpdate() override;

private:
    std::map<std::string, State> m_states;
    std::string m_current;
    float m_time = 0;
};
