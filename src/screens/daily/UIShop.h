#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

#include <array>

class ChildShop;
class Image;
struct Sprite;
class Text;

/// The free reward track: steps taken in order, a video each. It starts again a day after its
/// first step was taken.
class UIShop : public Component {
public:
    static constexpr int kStepCount = 7;

    std::array<Ref<ChildShop>, kStepCount> childShops;
    Ref<Text> txtTime;
    /// How full the bar is once that step has been taken.
    std::array<float, kStepCount> number{0.08f, 0.23f, 0.39f, 0.54f, 0.70f, 0.85f, 1.0f};
    Ref<Image> fill;
    Asset<Sprite> yellowPoint, darkPoint, locker; ///< A step's marker: done, ready and locked.

    /// The stored count, brought into range.
    static int StepsTaken();

    /// Moves the bar to the last step taken, and then readies the next.
    void Process();
    /// Shows the time left, or starts the track again when there is none.
    void CheckTime();
    void ClickBack();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawUntouched();

    std::string m_idleText; ///< Stands in for the countdown while no cycle runs.
};
