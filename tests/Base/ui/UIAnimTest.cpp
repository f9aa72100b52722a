/*
 * Drives UIAnim panels through showing and hiding and checks position, status, callbacks and what
 * a tap would hit. The fixture puts a UIAnimManager on the root and stops game time, so every
 * animation here has to advance on real time. Panels are built by the scene helpers and usually
 * get a few frames to start before they are shown.
 */
#include "Base/ui/UIAnimManager.h"
#include "platform/ui/UIQuery.h"
#include "scenes/widgets/Panels.h"
#include "support/UITest.h"

namespace {

using enum UIAnimStatus;

class Panels : public UITest {
protected:
    Panels() {
        root.Add<UIAnimManager>();
        Time::SetScale(0);
    }

    UIAnim& Sliding(const std::string& name, NavigationType navigation = NavigationType::None) {
        return scenes::SlidingPanel(root, name, MovePosition::RightScreenEdge, navigation)
            .Get<UIAnim>();
    }
};

TEST_F(Panels, SlidesInFromItsEdgeAndOutAgainOnRealTime) {
    UIAnim& panel = Sliding("Shop");
    const RectTransform& rect = ui::Node(panel.gameObject()).Size(400, 300).rect();
    panel.timeDelayIn = 0.5f;
    RunFrames();
    EXPECT_FALSE(panel.gameObject().IsActiveSelf());

    std::string calls;
    panel.Show([&] { calls += "start "; }, [&] { calls += "shown "; }, [&] { calls += "hidden "; });
    RunSeconds(0.4);
    // Only 0.4 of the 0.5 seconds of delay have passed, so the panel still waits off screen. Its
    // centre lies at 960 + 400 / 2 = 1160, half of a 1920 wide screen plus half its own width.
    EXPECT_EQ(rect.anchoredPosition, Vec2(1160, 0));
    EXPECT_EQ(calls, "");
    RunSeconds(0.4);
    EXPECT_EQ(rect.anchoredPosition, Vec2(0));
    // A panel already shown refuses a second Show, logs its status and drops the new callbacks;
    // "refused" must not turn up below.
    panel.Show({}, {}, [&] { calls += "refused "; });
    EXPECT_EQ(log.Count("Shop Show IsShow"), 1);

    // Three calls give two "done": the repeated plain call is dropped, the forced one is carried
    // out. The "hidden" callback given to Show fires once.
    for (const bool force : {false, false, true}) {
        panel.Hide([&] { calls += "done "; }, force);
        RunSeconds(0.2);
    }
    EXPECT_EQ(calls, "start shown hidden done done ");
    EXPECT_EQ(rect.anchoredPosition, Vec2(1160, 0));
    EXPECT_FALSE(panel.gameObject().IsActiveSelf());
}

TEST_F(Panels, HidingWhileShowingFinishesTheShowFirst) {
    UIAnim& panel = scenes::FadingPanel(root, "Offer").Get<UIAnim>();
    std::vector<UIAnimStatus> seen;
    panel.OnAnimStatusChanged.Add(panel, [&](UIAnimStatus status) { seen.push_back(status); });
    RunFrames();
    panel.Show();
    RunFrames(3);
    panel.Hide();
    // Hide completes the fade at once, with no frame in between.
    EXPECT_EQ(panel.gameObject().Get<CanvasGroup>().alpha, 1);
    RunSeconds(0.2);
    // IsHiding is announced before the interrupted show reports IsShow, so a listener can't assume
    // that the two phases come neatly one after the other.
    EXPECT_EQ(seen, (std::vector{IsShowing, IsHiding, IsShow, IsHide}));
}

TEST_F(Panels, OnlyAnAppearingPanelOfTheSameKindBlocks) {
    UIAnim& first = Sliding("First", NavigationType::Popup);
    UIAnim& second = Sliding("Second", NavigationType::Popup);
    UIAnim& screen = Sliding("Screen", NavigationType::Screen);
    RunFrames();
    for (UIAnim* panel : {&first, &second, &screen})
        panel->Show();
    // First is still appearing and is a popup too, so Second is turned away. Screen is of another
    // kind and starts alongside.
    EXPECT_EQ(log.Count("Second Show IsHide"), 1);
    EXPECT_EQ(screen.status(), IsShowing);
    RunSeconds(0.3);
    // First has finished appearing by now. It is still open, but that no longer blocks.
    second.Show();
    EXPECT_EQ(second.status(), IsShowing);
}

TEST_F(Panels, NestedPanelsNeverFlashAndFollowTheirParent) {
    const auto outer = scenes::FadingPanel(root, "Outer");
    const auto inner = scenes::SlidingPanel(outer, "Inner", MovePosition::TopScreenEdge);
    const auto popup = scenes::BuildPopup(outer, "Popup", "TITLE", 800, 600);
    ui::Dimmer(inner);
    // Even before the first frame a panel just built must not catch a tap in the middle of the
    // screen.
    EXPECT_EQ(UIQuery::HitTest({960, 540}), nullptr);
    RunFrames();

    outer.Get<UIAnim>().Show();
    EXPECT_EQ(UIQuery::HitTest({960, 540}), nullptr);
    // Long enough for the outer fade and the slide of the inner panel. The popup shares the parent
    // but does not open with it.
    RunSeconds(0.6);
    EXPECT_EQ(UIQuery::HitTest({960, 540}), &inner["Dimmer"].Object());
    EXPECT_FALSE(popup.root.Object().IsActiveSelf());

    outer.Get<UIAnim>().Hide();
    RunSeconds(0.3);
    EXPECT_EQ(inner.Get<UIAnim>().status(), IsHide);
}

TEST_F(Panels, APanelShownBeforeItFirstRunsStaysAndAnswersOnlyOneTap) {
    const auto popup = scenes::BuildPopup(root, "Reward", "REWARD", 800, 600);
    UIAnim& anim = popup.root.Get<UIAnim>();
    int claims = 0;
    const auto claim = ui::TextButton(popup.window, "CLAIM").OnClick(anim, [&] {
        ++claims;
        anim.Hide();
    });
    for (int round = 1; round <= 2; ++round) {
        // In the first round no frame has run yet, so the panel's own start-up must not hide it
        // again.
        anim.Show();
        RunSeconds(0.4);
        Tap(claim);
        // The first tap has begun the hiding, so this one must not claim a second time.
        Tap(claim);
        EXPECT_EQ(claims, round);
        RunSeconds(0.3);
    }
}

TEST_F(Panels, ANewerRootReplacesTheOlderAndNoneIsOnlyAnError) {
    const auto newer = ui::Root("Newer", 0);
    newer.Add<UIAnimManager>();
    EXPECT_TRUE(root.Object().IsDoomed());
    EXPECT_EQ(UIAnimManager::RootRectTransform.Get(), &newer.rect());

    // With the newer root gone as well there is no screen to measure against: the position falls
    // back to zero and an error is logged.
    Destroy(newer.Object());
    RunFrames();
    EXPECT_EQ(UIAnimManager::GetPosBy(Spawn<RectTransform>("Lost"), MovePosition::TopScreenEdge),
              Vec2(0));
    EXPECT_EQ(log.Count("[UIAnimaion] GetPosition: Lost "), 1);
}

} // namespace
