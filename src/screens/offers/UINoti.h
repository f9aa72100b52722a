#pragma once

#include "platform/scene/Component.h"
#include "screens/common/Panel.h"

class Image;
class Text;

/// A notice with an icon, a name and a description.
class UINoti : public Component {
public:
    Ref<Image> icon;
    Ref<Text> txtDes, txtName;

    void Init(int /*id*/) { PanelOf(*this).Show(); }
};
