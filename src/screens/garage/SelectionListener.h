#pragma once

#include "platform/scene/Component.h"

struct BaseItemData;

/// Hears which car or part the player looks at, for as long as it is enabled. A screen that is
/// fading out still hears the one that replaces it, so a handler must check the item's kind.
class SelectionListener : public Component {
public:
    virtual void OnItemChanged(const BaseItemData& item) = 0;

    void OnEnable() override;
    void OnDisable() override { StopListening(); }

protected:
    void StopListening();
};
