/*
 * Places a hidden hand beside a button, with a near point to move to and a far point to start
 * from, both along `from`.
 */
#include "scenes/widgets/HintPointer.h"

#include "platform/ui/builder/Widgets.h"
#include "screens/common/UISuggestCursor.h"

namespace scenes {

UISuggestCursor& HintPointer(ui::Node button, Vec2 from, float gap) {
    constexpr float kHandSize = 110;
    constexpr float kSwing = 50;
    // The hand is placed by its centre, so half its size is added to the gap. With `from` (0, -1)
    // and a gap of 20, near is (0, -75) and far is (0, -125). The turn is then 0, and for (1, 0)
    // it is 90 degrees, which points the hand left.
    const Vec2 near = from * (gap + kHandSize / 2);
    const Vec2 far = near + from * kSwing;

    const ui::Node node = ui::Box(button, "Hint", 0, 0).IgnoreLayout().Inactive();
    auto& hint = node.Add<UISuggestCursor>();
    hint.target = ui::Box(node, "Target", 0, 0).At(ui::kCenter, near.x, near.y);
    // The drawing points up.
    hint.cursor = ui::Picture(node, "hand")
                      .Size(kHandSize)
                      .At(ui::kCenter, far.x, far.y)
                      .Rotate(glm::degrees(std::atan2(from.x, -from.y)));
    return hint;
}

} // namespace scenes
