#pragma once

#include "platform/scene/GameObject.h"

/// For the `Awake` of a manager that lasts the whole run. The first one becomes `instance` and is
/// kept across scene loads; a later one removes its own object and gets false.
template <class T>
bool KeepFirstInstance(Ref<T>& instance, T& manager) {
    if (instance && &*instance != &manager) {
        Destroy(manager.gameObject());
        return false;
    }
    instance = manager;
    manager.gameObject().KeepAcrossLoads();
    return true;
}
