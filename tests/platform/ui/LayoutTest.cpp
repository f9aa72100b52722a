/*
 * Checks where anchors, transforms and layout groups put UI nodes. Each test builds a small tree
 * under root, then compares screen rectangles through ExpectOnScreen or, for a child moved by
 * hand, its anchored position. Groups place their children when frames run, so those tests call
 * RunFrames before they look.
 */
#include "platform/ui/LayoutGroup.h"
#include "support/UITest.h"

namespace {

using Layout = UITest;

void ExpectOnScreen(ui::Node node, Vec2 min, Vec2 max) {
    const Rect rect = node.rect().ScreenRect();
    EXPECT_LT(glm::distance(rect.min, min) + glm::distance(rect.max, max), 0.01f)
        << node.Object().name << " is at " << rect.min.x << "," << rect.min.y << " to "
        << rect.max.x << "," << rect.max.y;
}

TEST_F(Layout, AnchorsFollowTheScreenAndItsSafeArea) {
    const auto safe = ui::Safe(root);
    const auto corner = ui::Box(safe, "Corner", 200, 100).At(ui::kTopRight, -20, -10);
    const auto strip = ui::Box(safe, "Strip", 0, 50).At(ui::kBottom).FillWidth(100, 300);
    Resize(1260, 540);
    Service<Screen>().safeInsets = {30, 0, 60, 0};
    RunFrames();
    EXPECT_EQ(root.rect().Size(), Vec2(2520, 1080));
    // 540 pixels show 1080 units, so lengths halve while insets stay in pixels: the right edge is
    // 1260 - 60 - 20 / 2 = 1190.
    ExpectOnScreen(corner, {1090, 485}, {1190, 535});
    ExpectOnScreen(strip, {80, 0}, {1050, 25});
}

TEST_F(Layout, TheTransformScalesFlipsAndOffsetsAboutThePivot) {
    const auto card = ui::Box(root, "Card", 200, 100).At(ui::kBottomLeft, 500, 500).Scale(2);
    const auto mark = ui::Box(card, "Mark", 20, 20).At(ui::kTopRight);
    card.Object().transform().SetLocalRotation(FromEuler({0, 180, 0}));
    card.Object().transform().SetLocalPosition({0, 7, 0});
    // Doubled, the card would span x from 500 to 900; turned about its left edge it spans 100 to
    // 500, with its right corner at 100. The offset of 7 is not scaled.
    ExpectOnScreen(mark, {100, 667}, {140, 707});
}

TEST_F(Layout, NestedGroupsSettleInOneFrameAndCloseGaps) {
    const auto column = ui::Column(root, 10).At(ui::kTopLeft);
    const auto head = ui::Box(column, "Head", 100, 40);
    const auto grid = ui::Grid(column, 2, 20);
    const auto first = ui::Box(grid, "First", 90, 50);
    ui::Box(grid, "Second", 90, 50);
    const auto third = ui::Box(grid, "Third", 90, 50);
    RunFrames();
    // The head is centred in the 90 + 20 + 90 = 200 that the grid needs, so the column depends on
    // the grid's size within the same frame.
    ExpectOnScreen(head, {50, 1040}, {150, 1080});
    ExpectOnScreen(third, {0, 910}, {90, 960});

    first.Inactive();
    RunFrames();
    // The third box moves up into the second slot, at x = 90 + 20, and the grid loses a row.
    ExpectOnScreen(third, {110, 980}, {200, 1030});
    EXPECT_EQ(column.rect().Size(), Vec2(200, 100));
}

TEST_F(Layout, AGroupLeavesAMovedChildAloneUntilItIsEnabledAgain) {
    const auto row = ui::Row(root);
    RectTransform& child = ui::Box(row, "Child", 100, 100).rect();
    RunFrames();
    const Vec2 home = child.anchoredPosition;
    child.anchoredPosition.x += 300;
    RunFrames();
    // Moving a child does not trigger a new layout; enabling the group again does.
    EXPECT_NE(child.anchoredPosition, home);

    row.Get<LayoutGroup>().SetEnabled(false);
    row.Get<LayoutGroup>().SetEnabled(true);
    RunFrames();
    EXPECT_EQ(child.anchoredPosition, home);
}

} // namespace
