#pragma once

#include "platform/scene/Component.h"

class RectTransform;
class Text;

/// Lays out the panels below it at once, the innermost first, when it is enabled and whenever its
/// text changes.
class ContentFitterTextRefresh : public Component {
public:
    Ref<Text> contentText;

    void RefreshContentFitters();

    void Awake() override;
    void OnEnable() override { RefreshContentFitters(); }
    void Start() override;

private:
    Ref<RectTransform> rectTransform;
};
