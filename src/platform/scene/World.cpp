/*
 * Drives components through their lives, from Awake and OnEnable through Start and the frame steps
 * to OnDisable and OnDestroy. Adopt takes in a new component and either settles it at once or
 * holds it until the outermost build ends. Settle compares what each component is with what it
 * should be and runs the steps that are due. Doom only marks and queues; memory is released in
 * FreeDoomed, so the raw pointers in the step lists stay valid between calls to it.
 */
#include "platform/scene/World.h"

#include "platform/scene/Engine.h"

#include <algorithm>

namespace {

// Searches depth first, so a match deep under the first root beats the second root itself. An
// inactive object hides its whole subtree.
GameObject* FindActiveAmong(const std::vector<std::unique_ptr<GameObject>>& objects,
                            std::string_view name) {
    for (const auto& object : objects) {
        if (!object->IsActiveInHierarchy())
            continue;
        if (object->name == name)
            return object.get();
        if (GameObject* found = FindActiveAmong(object->Children(), name))
            return found;
    }
    return nullptr;
}

// Climbs to the root because Doom marks only the object it is given, not the children below it.
bool IsInDoomedTree(const GameObject& object) {
    return object.IsDoomed() || (object.Parent() && IsInDoomedTree(*object.Parent()));
}

/// Takes `item` out of its owner before deleting it, so that its destructor sees a sound list.
template <class T>
void Delete(std::vector<std::unique_ptr<T>>& owner, T& item) {
    const auto place = std::ranges::find(owner, &item, &std::unique_ptr<T>::get);
    const std::unique_ptr<T> taken = std::move(*place);
    owner.erase(place);
}

} // namespace

GameObject* World::FindActive(std::string_view name) const {
    return FindActiveAmong(m_roots, name);
}

void World::Adopt(Component& component) {
    // Inside a build the component waits, so that its Awake does not run on a half-built object.
    component.m_held = m_buildDepth > 0;
    if (component.m_held)
        m_held.emplace_back(component);
    else
        Settle({&component});
}

void World::EndBuild(bool failed) {
    // Builds nest, and only the outermost one releases what was held.
    if (--m_buildDepth > 0)
        return;
    std::vector<Component*> released;
    for (const auto& component : std::exchange(m_held, {})) {
        component->m_held = false;
        released.push_back(component.Get());
    }
    if (failed) {
        // Doom sets the doomed flag before it settles, so parts of a failed build never wake and
        // get no OnDestroy either.
        for (Component* component : released)
            Doom(*component);
    } else {
        Settle(released);
    }
}

bool World::ShouldLive(const Component& component) {
    return component.m_enabled && !component.m_doomed && component.m_object->m_active;
}

// Works in three passes over the whole group: all disabling first, then all waking, then enabling.
// Components built together have thus all had Awake before the first OnEnable among them. Each
// flag changes before its step is called, so a step that leads back into Settle does not run
// twice.
void World::Settle(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (component->m_live && !ShouldLive(*component)) {
            component->m_live = false;
            Guarded("OnDisable", [&] { component->OnDisable(); });
        }
    }
    for (Component* component : components)
        if (!component->m_awake && !component->m_held && !component->m_doomed &&
            component->m_object->m_active)
            Wake(*component);
    for (Component* component : components) {
        // Asked afresh for each component, since an Awake or an earlier OnEnable may have switched
        // this one off.
        if (component->m_awake && !component->m_live && ShouldLive(*component)) {
            component->m_live = true;
            if (!component->m_started)
                m_unstarted.emplace_back(component);
            Guarded("OnEnable", [&] { component->OnEnable(); });
        }
    }
}

// Joins only the lists for the steps the component has, in order of waking, which is then the
// order they run in. It stays listed while disabled; RunStep skips it.
void World::Wake(Component& component) {
    component.m_awake = true;
    if (component.m_steps.fixed)
        m_fixed.push_back(&component);
    if (component.m_steps.update)
        m_update.push_back(&component);
    if (component.m_steps.late)
        m_late.push_back(&component);
    Guarded("Awake", [&] { component.Awake(); });
}

void World::RunStarts() {
    while (!m_unstarted.empty()) {
        // Swapping the list out lets a Start enable further components: they land in the fresh
        // list and are started by the next round of the outer loop.
        for (const auto& component : std::exchange(m_unstarted, {})) {
            // One disabled before its turn is dropped here and queued again by its next OnEnable.
            // If it was queued twice, `m_started` stops the second run.
            if (component && component->m_live && !component->m_started) {
                component->m_started = true;
                Guarded("Start", [&] { component->Start(); });
            }
        }
    }
}

void World::RunStep(const std::vector<Component*>& components, const char* stepName,
                    void (Component::*step)()) {
    // By index: a step may add components.
    for (size_t i = 0; i < components.size(); ++i)
        if (Component* component = components[i]; component->m_live && component->m_started)
            Guarded(stepName, [&] { (component->*step)(); });
}

void World::Broadcast(const char* stepName, const std::function<void(Component&)>& step) {
    // Works on a snapshot, so components that a step creates are not visited, while one that an
    // earlier step disabled is skipped.
    std::vector<Component*> components;
    for (const auto& root : m_roots)
        root->CollectComponents(components);
    std::ranges::reverse(components);
    for (Component* component : components)
        if (component->m_live)
            Guarded(stepName, [&] { step(*component); });
}

void World::Doom(GameObject& object) {
    if (std::exchange(object.m_doomed, true))
        return;
    m_doomedObjects.emplace_back(object);
    object.RefreshActive();
}

void World::Doom(Component& component) {
    if (std::exchange(component.m_doomed, true))
        return;
    m_doomedComponents.emplace_back(component);
    component.StopAllRoutines();
    Settle({&component});
}

void World::FreeDoomed() {
    // A destroy step may doom more.
    while (!m_doomedObjects.empty() || !m_doomedComponents.empty()) {
        // The queues are emptied before any step runs, so whatever gets doomed meanwhile waits for
        // the next round.
        const auto objects = std::exchange(m_doomedObjects, {});
        const auto singles = std::exchange(m_doomedComponents, {});

        // Until none is left, since a destroy step may move more objects under a doomed one.
        while (RunDestroySteps(ComponentsOf(objects, singles))) {
        }

        // OnDestroy has cleared `m_awake` by now. These lists hold raw pointers, so the entries
        // must go before the components are freed.
        for (auto* list : {&m_fixed, &m_update, &m_late})
            std::erase_if(*list, [](const Component* component) { return !component->m_awake; });
        for (const auto& component : singles)
            if (component)
                Free(*component);
        // A doomed child may already have been freed with its doomed parent; its reference is then
        // absent and it is skipped.
        for (const auto& object : objects)
            if (object)
                Free(*object);
    }
}

std::vector<Component*> World::ComponentsOf(const std::vector<Ref<GameObject>>& objects,
                                            const std::vector<Ref<Component>>& singles) {
    std::vector<Component*> components;
    for (const auto& component : singles)
        if (component)
            components.push_back(component.Get());
    for (const auto& object : objects)
        if (object)
            object->CollectComponents(components);
    return components;
}

bool World::RunDestroySteps(const std::vector<Component*>& components) {
    bool ranAny = false;
    for (Component* component : components) {
        // An earlier step may have moved its object out from under the doomed one.
        component->m_doomed |= IsInDoomedTree(*component->m_object);
        // Clearing `m_awake` here gives each component one OnDestroy at most, and none if it never
        // woke. That also ends the caller's loop, once a pass finds nothing awake.
        if (component->m_doomed && std::exchange(component->m_awake, false)) {
            Guarded("OnDestroy", [&] { component->OnDestroy(); });
            ranAny = true;
        }
    }
    return ranAny;
}

void World::Free(Component& component) {
    component.m_life.reset();
    Delete(component.m_object->m_components, component);
}

void World::Free(GameObject& object) {
    // References go absent before any destructor runs.
    for (Component* component : object.ComponentsInTree()) {
        component->m_life.reset();
        component->m_object->m_life.reset();
    }
    Delete(object.Siblings(), object);
}

void World::Clear(bool keepPersistent) {
    const auto goes = [&](const std::unique_ptr<GameObject>& root) {
        return !keepPersistent || !root->m_scene.empty();
    };
    // Again while any is left, since a disable step may create objects.
    while (std::ranges::any_of(m_roots, goes)) {
        // Gathered before dooming, because a disable step may add to `m_roots` during the walk.
        // With `keepPersistent`, roots without a scene name stay.
        std::vector<GameObject*> going;
        for (const auto& root : m_roots)
            if (goes(root))
                going.push_back(root.get());
        std::ranges::reverse(going);
        for (GameObject* root : going)
            Doom(*root);
        FreeDoomed();
    }
}
