#pragma once

#include "platform/scene/Component.h"

#include <vector>

class BtnChildControl;
class ChildQuality;
class Slider;

/// The settings screen of the city and the garage: volumes, graphics quality and steering.
class UISetting : public Component {
public:
    Ref<Slider> music, sound;
    std::vector<Ref<ChildQuality>> childQualities; ///< Lowest first.
    std::vector<Ref<BtnChildControl>> btnChildControls;

    void ChangeSound(float volume);
    void ChangeMusic(float volume);
    /// Shows the screen that it was opened from.
    void ClickBack();

    void OnEnable() override;
    void OnDisable() override;
};
