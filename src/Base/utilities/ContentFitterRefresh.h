#pragma once

#include "platform/ui/RectTransform.h"

class Text;

/// Settles the layout below its rectangle at once when it is enabled and when a text changes.
class ContentFitterRefresh : public UIComponent {
public:
    Ref<Text> contentText;

    void RefreshContentFitters();

    void OnEnable() override { RefreshContentFitters(); }
    void Start() override;
};
