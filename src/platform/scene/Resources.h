#pragma once

#include "platform/core/Content.h"

#include <functional>
#include <typeindex>

/// The baked assets, each loaded once and shared. Paths are relative and have no extension.
namespace Resources {

/// The file of an asset: `PathOf("cars/car_03.glb")`.
std::filesystem::path PathOf(const std::string& relative);

/// The JSON document at `path`.
Content Table(const std::string& path);

std::shared_ptr<void> Cached(std::type_index type, const std::string& path,
                             const std::function<std::shared_ptr<void>()>& load);

/// Loads through `static std::shared_ptr<T> T::Load(const std::string& path)`, which throws a
/// ContentError when it cannot.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(Cached(typeid(T), path, [&] { return T::Load(path); }));
}

/// Frees what nobody holds and no recent scene has asked for.
void ReleaseUnused();

} // namespace Resources

/// An asset that design data names and that is loaded only when it is first needed.
template <class T>
struct Asset {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    /// Null when no asset is named.
    std::shared_ptr<T> Load() const { return path.empty() ? nullptr : Resources::Load<T>(path); }
    /// The last element of the path.
    std::string Name() const { return path.substr(path.find_last_of("/#") + 1); }
};
