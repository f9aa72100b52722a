#pragma once

#include "platform/scene/Component.h"

class Image;
class Text;

/// A stat's bar and number. Whoever shows the stat fills them in.
class ChildDetail : public Component {
public:
    Ref<Image> fill;
    Ref<Text> txtNumber;

    void Init() {}
};
