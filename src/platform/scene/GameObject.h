#pragma once

#include "platform/scene/Transform.h"

#include <string>
#include <string_view>
#include <type_traits>

/// Whether a component leaves a per-frame step empty. A private override counts as an override.
template <class T>
concept InheritsFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
concept InheritsUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;

/// A named node of the scene. It owns its components and its children.
class GameObject : public Object {
public:
    /// A new active object: a child of `parent`, or a root of the scene being built or active.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    GameObject& CreateChild(std::string childName) { return Create(std::move(childName), this); }

    std::string name;
    std::string tag = "Untagged";
    int layer = 0; ///< 0 to 31.

    Transform& transform() const { return *m_transform; }

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_active; }
    void SetActive(bool active);

    /// Lets this object's root outlive scene loads.
    void KeepAcrossLoads();
    /// True from `Destroy` until the end of the frame, when references to it become absent.
    bool IsDoomed() const { return m_doomed; }

    GameObject* Parent() const { return m_parent; }
    /// In order; doomed children stay listed, inactive, until the end of the frame.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_children; }
    void SetParent(GameObject* parent, bool keepWorldPose = false);
    /// Moves it among its siblings; an index past the end means last.
    void SetSiblingIndex(size_t index);
    void DestroyChildren();

    /// The first descendant of that name, depth first, active or not; null when there is none.
    GameObject* Find(std::string_view descendantName) const;
    /// As `Find`, but a missing one is a ContentError.
    GameObject& Require(std::string_view descendantName) const;

    /// Inside a builder the component wakes when the builder ends; elsewhere it wakes at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), {.fixed = !InheritsFixedUpdate<T>,
                                      .update = !InheritsUpdate<T>,
                                      .late = !InheritsLateUpdate<T>});
        return added;
    }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->m_doomed)
                return match;
        return nullptr;
    }

    /// As `GetComponent`, but throws when there is none.
    template <class T>
    T& Get() const {
        T* component = GetComponent<T>();
        if (!component)
            ThrowAbsentReference(typeid(T*));
        return *component;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !m_parent ? own : m_parent->GetComponentInParent<T>();
    }

    /// Searches this object and its descendants, active or not.
    template <class T>
    T* GetComponentInChildren() const {
        const auto all = GetComponentsInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        for (Component* component : ComponentsInTree())
            if (auto* match = dynamic_cast<T*>(component); match && !component->m_doomed)
                found.push_back(match);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// Calls `step` on each enabled component, catching what it throws.
    void Notify(const char* stepName, const std::function<void(Component&)>& step);

private:
    friend class World;

    void Attach(std::unique_ptr<Component> component, Component::Steps steps);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    std::vector<Component*> ComponentsInTree() const;
    void CollectComponents(std::vector<Component*>& components) const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    GameObject& Root();

    GameObject* m_parent = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::string m_scene; ///< Of a root; empty when it is kept across loads.
    bool m_activeSelf = true;
    bool m_active = true;
    bool m_doomed = false;
};

/// Runs the disable steps now and the destroy steps at the end of the frame.
void Destroy(GameObject& object);
/// A transform goes only with its object: asking for that throws.
void Destroy(Component& component);

/// Holds back the `Awake` of the components added during its life, so that their fields can be
/// set first. Scene and template builders already run inside one. When the outermost scope ends
/// in an exception, what it held is destroyed without a step: a half-built object would only
/// break in its steps and bury the reason for the failure.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope();

private:
    int m_exceptions; ///< Those already in flight when the scope began.
};
