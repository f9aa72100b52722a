#pragma once

#include "platform/scene/Component.h"

class Text;

/// The price label of an upgrade button.
class UIGaraUpdate : public Component {
public:
    Ref<Text> txtPrice;
};
