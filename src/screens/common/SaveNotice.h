#pragma once

#include "platform/scene/Component.h"

#include <limits>

class Text;

/// Tells the player while the game's progress cannot be saved. It shows at the first failed save,
/// and at a later one once `remindSeconds` have passed; it goes as soon as a save works again.
/// It catches no touches, so the controls under it stay usable.
class SaveNotice : public Component {
public:
    static constexpr auto kFullTitle = "STORAGE FULL";
    static constexpr auto kFailingTitle = "SAVING FAILED";
    static constexpr auto kLine = "Progress is not being saved";

    Ref<GameObject> content;
    Ref<Text> title;
    float showSeconds = 8;    ///< Real time on screen each time it shows.
    float remindSeconds = 90; ///< Real time from one showing to the next while saves fail.

    void Awake() override;
    void Update() override;

private:
    void Show();

    int m_seenFailures = 0;
    double m_shownAt = -std::numeric_limits<double>::infinity(); ///< Real time.
};
