#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/PerRun.h"

class Toggle;

/// A toggle that hides every piece of UI that carries a `HideUIListener`.
class HideUIManager : public Component {
public:
    static inline Ref<HideUIManager> instance;
    static inline PerRun<Event<bool>> OnHideUIChanged;

    Ref<Toggle> toggle;

    static bool IsHide();

    void Awake() override { instance = this; }
    void Start() override;
};
