#pragma once

#include "platform/scene/Resources.h"

namespace Resources {

void Prefetch(std::type_index type, const std::string& path,
              std::function<std::shared_ptr<void>()> load);

/// Starts loading on another thread; `Load` waits for it, and throws what it threw. Only for a `T`
/// whose `Load` reads its file and asks the engine for nothing else, as `Model` and `Texture` do.
template <class T>
void Prefetch(const std::string& path) {
    Prefetch(typeid(T), path, [path] { return T::Load(path); });
}

} // namespace Resources
