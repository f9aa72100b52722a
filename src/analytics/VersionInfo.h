#pragma once

#include "platform/scene/Component.h"

#include <string>

class Button;
class Text;

/// The version label. Tapping it often enough switches the debug mode.
class VersionInfo : public Component {
public:
    Ref<Text> version;
    Ref<Button> button; ///< The one on this object, when unset.

    void UpdateVersionInfo();
    void SetText(const std::string& text);

    void Awake() override;
    void Start() override { UpdateVersionInfo(); }
};
