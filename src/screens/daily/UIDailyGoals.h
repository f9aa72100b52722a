#pragma once

#include "platform/scene/Component.h"

#include <vector>

class ChildGoal;
class Text;

/// The goals tab: a combo of goals that lasts 16 hours, and the car that four full combos earn.
class UIDailyGoals : public Component {
public:
    static constexpr int kCombosForBigGift = 4;
    static constexpr int kBigGiftCar = 14;
    /// The stored count of combos once the big gift has been given.
    static constexpr int kBigGiftGiven = -1;

    Ref<Text> txtTime, txtGoalCombo;
    std::vector<Ref<ChildGoal>> childGoals;  ///< As many as the largest combo has goals.
    Ref<GameObject> claimed;                 ///< The stamp on the big gift.
    std::vector<Ref<GameObject>> comboMarks; ///< One lights for each combo completed.

    /// The stored combo, or the first when that is out of range.
    static int CurrentCombo();

    void Init();
    /// Starts the next combo when this one has run out, and shows the time left.
    void CheckTime();
    void SetData();
    /// Counts the combo as completed when all of its goals are claimed.
    void CheckDoneAll();
    void ShowBigGift();
};
