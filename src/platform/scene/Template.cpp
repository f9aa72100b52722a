/*
 * Makes scene objects from templates, each of which wraps a builder. A named one looks its path up
 * in the `TemplateLibrary` at each `Instantiate`, so it may be made before its prefix is
 * registered, and an unknown path throws only then.
 */
#include "platform/scene/Template.h"

#include "platform/core/Content.h"
#include "platform/scene/Engine.h"

Template Template::Named(std::string path) {
    return Template([path = std::move(path)]() -> GameObject& {
        return Service<TemplateLibrary>().Build(path);
    });
}

GameObject& Template::Instantiate(GameObject* parent) const {
    if (!m_builder)
        ThrowAbsentReference(typeid(Template*));
    const BuildScope building;
    GameObject& object = m_builder();
    if (parent)
        object.SetParent(parent);
    return object;
}

GameObject& Template::Instantiate(Vec3 position, Quat rotation, GameObject* parent) const {
    // The inner call opens and ends a scope of its own; this outer one still holds `Awake` back
    // until the pose is set.
    const BuildScope building;
    GameObject& object = Instantiate(parent);
    object.transform().SetPose(position, rotation);
    return object;
}

void TemplateLibrary::Register(std::string prefix, Builder builder) {
    m_builders[std::move(prefix)] = std::move(builder);
}

GameObject& TemplateLibrary::Build(const std::string& path) const {
    const Builder* builder = Find(path);
    if (!builder)
        throw ContentError(path + ": there is no such object template");
    return (*builder)(path);
}

const TemplateLibrary::Builder* TemplateLibrary::Find(const std::string& path) const {
    // A prefix sorts before all that it begins, so the last match is the longest.
    const Builder* found = nullptr;
    // With "cars/" and "cars/car_" registered, "cars/car_03" matches both and gets the builder of
    // the second.
    for (const auto& [prefix, builder] : m_builders)
        if (path.starts_with(prefix))
            found = &builder;
    return found;
}
