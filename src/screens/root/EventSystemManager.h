#pragma once

#include "Base/Singleton.h"

class EventSystem;

/// Keeps the run's one UI event system.
class EventSystemManager : public Component {
public:
    static inline Ref<EventSystemManager> Instance;

    Ref<EventSystem> eventSystem;

    void Awake() override { KeepFirstInstance(Instance, *this); }
};
