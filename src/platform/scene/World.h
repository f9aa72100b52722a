#pragma once

#include "platform/scene/GameObject.h"

/// Owns the root objects and takes their components through their steps. The engine and the
/// playtest tool drive it; the game only looks an object up by name, where no reference reaches.
class World {
public:
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return m_roots; }
    /// The first active object of that name, or null.
    GameObject* FindActive(std::string_view name) const;

    void RunStarts();
    void RunFixedUpdates() { RunStep(m_fixed, "FixedUpdate", &Component::FixedUpdate); }
    void RunUpdates() { RunStep(m_update, "Update", &Component::Update); }
    void RunLateUpdates() { RunStep(m_late, "LateUpdate", &Component::LateUpdate); }
    /// Calls `step` on every enabled component, the latest first.
    void Broadcast(const char* stepName, const std::function<void(Component&)>& step);

    void Doom(GameObject& object);
    void Doom(Component& component);
    /// The safe point: runs the destroy steps and frees what is doomed.
    void FreeDoomed();
    /// Destroys the roots, the latest first.
    void Clear(bool keepPersistent);

    /// Runs whichever of `OnDisable`, `Awake` and `OnEnable` the components now owe.
    void Settle(const std::vector<Component*>& components);

private:
    friend class BuildScope;
    friend class GameObject;

    void Adopt(Component& component);
    /// `failed`: the build is being left by an exception.
    void EndBuild(bool failed);
    void Wake(Component& component);
    void RunStep(const std::vector<Component*>& components, const char* stepName,
                 void (Component::*step)());
    static bool ShouldLive(const Component& component);
    static std::vector<Component*> ComponentsOf(const std::vector<Ref<GameObject>>& objects,
                                                const std::vector<Ref<Component>>& singles);
    /// False when none of them had one left to run.
    static bool RunDestroySteps(const std::vector<Component*>& components);
    static void Free(Component& component);
    static void Free(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<Component*> m_fixed, m_update, m_late;
    std::vector<Ref<Component>> m_held, m_unstarted, m_doomedComponents;
    std::vector<Ref<GameObject>> m_doomedObjects;
    int m_buildDepth = 0;
};
