#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <functional>

class Collider;
class GameObject;
class Transform;
struct Collision;

/// One role of a scene object. The engine calls its steps; override those you need.
class Component : public Object {
public:
    /// Not yet known in a constructor: use `Awake`.
    GameObject& gameObject() const { return *m_object; }
    Transform& transform() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return m_live; }

    /// Runs `routine` to its first wait at once. It ends when the object is deactivated or the
    /// component destroyed; on an inactive object it is refused with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `action` after `seconds` of game time. It survives deactivation, but not destruction.
    RoutineHandle CallLater(float seconds, std::function<void()> action);

    /// Once, when the object is first active, after the builder has set the fields.
    virtual void Awake() {}
    /// Objects that become active together have all had `Awake` before any has `OnEnable`.
    virtual void OnEnable() {}
    /// Once, before the first per-frame step.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// Later components hear of a pause or a quit first, so a manager can save what they wrote.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    /// At the end of the frame, and only after an `Awake`. References to it still hold.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    /// Which per-frame steps the class overrides; the frame loop visits only those.
    struct Steps {
        bool fixed = false;
        bool update = false;
        bool late = false;
    };

    GameObject* m_object = nullptr;
    Steps m_steps;
    bool m_enabled = true;
    bool m_held = false; ///< Its builder is still setting fields.
    bool m_awake = false;
    bool m_live = false;
    bool m_started = false;
    bool m_hasRoutines = false;
    bool m_doomed = false;
};
