/*
 * Keeps the tree of objects: a parent owns its children, the world owns the roots, and `Siblings`
 * picks the list an object lives in. Creation, reparenting and reordering all work on that list.
 * Changes of activity run down the tree in `SpreadActive`, which gathers the affected components
 * for the world to settle in one go. `Destroy` hands its target to the world to be doomed, and
 * searches by name pass over doomed objects.
 */
#include "platform/scene/GameObject.h"

#include "platform/core/Content.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <exception>

namespace {

using Objects = std::vector<std::unique_ptr<GameObject>>;

std::unique_ptr<GameObject> TakeOut(Objects& objects, const GameObject* object) {
    // `object` must be in the list. Its pointer is moved out first, so the erase destroys only an
    // empty one.
    const auto place = std::ranges::find(objects, object, &std::unique_ptr<GameObject>::get);
    auto taken = std::move(*place);
    objects.erase(place);
    return taken;
}

} // namespace

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>();
    object->name = std::move(name);
    object->m_parent = parent;
    object->m_active = !parent || parent->m_active;
    if (!parent)
        object->m_scene = Service<SceneManager>().ActiveScene();

    // A transform has no steps, so the world need not hear of it.
    auto transform = std::make_unique<Transform>();
    transform->m_object = object.get();
    object->m_transform = transform.get();
    object->m_components.push_back(std::move(transform));

    // Looked up before the move, which leaves `object` null.
    Objects& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

void GameObject::SetActive(bool active) {
    m_activeSelf = active;
    RefreshActive();
}

void GameObject::KeepAcrossLoads() {
    Root().m_scene.clear();
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    // Starts at `parent` itself, so an object cannot be its own parent either, and throws before
    // anything has changed.
    for (const GameObject* ancestor = parent; ancestor; ancestor = ancestor->m_parent)
        if (ancestor == this)
            throw std::logic_error(name + " cannot become its own descendant");
    const Vec3 position = m_transform->Position();
    const Quat rotation = m_transform->Rotation();

    // Taken from the old root while still attached, so that an object that becomes a root stays in
    // its scene.
    m_scene = Root().m_scene;
    // `Siblings` follows `m_parent`, so the removal must come before the parent changes and the
    // insertion after it.
    auto self = TakeOut(Siblings(), this);
    m_parent = parent;
    Siblings().push_back(std::move(self));

    m_transform->Invalidate();
    if (keepWorldPose)
        m_transform->SetPose(position, rotation);
    RefreshActive();
}

void GameObject::SetSiblingIndex(size_t index) {
    Objects& siblings = Siblings();
    auto self = TakeOut(siblings, this);
    // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C, and 9
    // puts it last.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())),
                    std::move(self));
}

void GameObject::DestroyChildren() {
    // By index: a disable step may add or move children.
    for (size_t i = 0; i < m_children.size(); ++i)
        Destroy(*m_children[i]);
}

GameObject* GameObject::Find(std::string_view descendantName) const {
    for (const auto& child : m_children) {
        // Skipping a doomed child hides its whole subtree too.
        if (child->m_doomed)
            continue;
        if (child->name == descendantName)
            return child.get();
        if (GameObject* found = child->Find(descendantName))
            return found;
    }
    return nullptr;
}

GameObject& GameObject::Require(std::string_view descendantName) const {
    GameObject* found = Find(descendantName);
    if (!found)
        throw ContentError(name + ": has no node named " + std::string(descendantName));
    return *found;
}

void GameObject::Notify(const char* stepName, const std::function<void(Component&)>& step) {
    // The count is fixed at the start, so a component that a step adds is not called this time;
    // going by index stays valid when the vector grows.
    for (size_t i = 0, count = m_components.size(); i < count; ++i)
        if (Component& component = *m_components[i]; component.m_live)
            Guarded(stepName, [&] { step(component); });
}

void GameObject::Attach(std::unique_ptr<Component> component, Component::Steps steps) {
    component->m_object = this;
    component->m_steps = steps;
    Service<World>().Adopt(*m_components.emplace_back(std::move(component)));
}

Objects& GameObject::Siblings() const {
    return m_parent ? m_parent->m_children : Service<World>().m_roots;
}

std::vector<Component*> GameObject::ComponentsInTree() const {
    std::vector<Component*> components;
    CollectComponents(components);
    return components;
}

void GameObject::CollectComponents(std::vector<Component*>& components) const {
    for (const auto& component : m_components)
        components.push_back(component.get());
    for (const auto& child : m_children)
        child->CollectComponents(components);
}

void GameObject::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    if (!affected.empty())
        Service<World>().Settle(affected);
}

void GameObject::SpreadActive(std::vector<Component*>& affected) {
    const bool active = m_activeSelf && !m_doomed && (!m_parent || m_parent->m_active);
    // Apart from their own flags, the objects below depend on this state alone, so an unchanged
    // state ends the descent: switching on a child of an inactive parent affects nothing.
    if (std::exchange(m_active, active) == active)
        return;
    for (const auto& component : m_components) {
        if (!active)
            component->StopAllRoutines();
        if (component.get() != m_transform)
            affected.push_back(component.get());
    }
    for (const auto& child : m_children)
        child->SpreadActive(affected);
}

GameObject& GameObject::Root() {
    return m_parent ? m_parent->Root() : *this;
}

void Destroy(GameObject& object) {
    Service<World>().Doom(object);
}

void Destroy(Component& component) {
    if (&component == &component.transform())
        throw std::logic_error(component.gameObject().name + " cannot lose its transform");
    Service<World>().Doom(component);
}

// Remembers how many exceptions are in flight, so that the end can tell a failed build from one
// made while an earlier exception unwinds: 1 then 1 is a success, 1 then 2 a failure.
BuildScope::BuildScope() : m_exceptions(std::uncaught_exceptions()) {
    ++Service<World>().m_buildDepth;
}

BuildScope::~BuildScope() {
    Service<World>().EndBuild(std::uncaught_exceptions() > m_exceptions);
}
