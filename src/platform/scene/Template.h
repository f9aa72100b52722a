#pragma once

#include "platform/scene/GameObject.h"

#include <map>

/// A recipe for an object that can be made any number of times while the game runs.
class Template {
public:
    /// Creates a root object with its components and children, and returns it.
    using Builder = std::function<GameObject&()>;

    Template() = default;
    explicit Template(Builder builder) : m_builder(std::move(builder)) {}

    /// The template registered under `path`, looked up each time it is used.
    static Template Named(std::string path);

    explicit operator bool() const { return static_cast<bool>(m_builder); }

    /// Builds it, places it, and only then wakes its components.
    GameObject& Instantiate(GameObject* parent = nullptr) const;
    GameObject& Instantiate(Vec3 position, Quat rotation, GameObject* parent = nullptr) const;

private:
    Builder m_builder;
};

/// The templates that design data and game code know by path. Reach it through `Service`.
class TemplateLibrary {
public:
    /// Is given the whole path, so that one function can serve a family of templates.
    using Builder = std::function<GameObject&(const std::string& path)>;

    /// Serves every path that starts with `prefix`; the longest prefix wins.
    void Register(std::string prefix, Builder builder);
    bool Has(const std::string& path) const { return Find(path) != nullptr; }
    /// An unknown path is a ContentError.
    GameObject& Build(const std::string& path) const;

private:
    const Builder* Find(const std::string& path) const;

    std::map<std::string, Builder> m_builders;
};
