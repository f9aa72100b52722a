#pragma once

#include "platform/scene/Component.h"

#include <vector>

class TriggerActiveRigid;

/// Switches all the props below it at once. Props that a hit has set loose for good are left alone.
class GroupActiveRigid : public Component {
public:
    void ActiveRigids();
    void ResetRigids();

    void Awake() override;

private:
    std::vector<Ref<TriggerActiveRigid>> _activeRigiControllers;
};
