/*
 * Plays fingers and the back key against small screens and checks which controls react. The
 * fixture's buttons append their names to one string, so a single comparison shows what was
 * clicked and in which order. The string is not cleared within a test, so later expectations
 * include earlier clicks.
 */
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIQuery.h"
#include "platform/ui/UISystem.h"
#include "support/UITest.h"

namespace {

class Touches : public UITest {
protected:
    ui::Node CountedButton(ui::Node parent, const std::string& name) {
        // Captures the name by value, as the handler runs long after the argument, often a
        // temporary, is gone.
        return ui::TextButton(parent, name).OnClick(root.Object(), [this, name] {
            clicks += name;
        });
    }

    void PressBack() {
        Service<Input>().SetKey(Key::Back, true);
        RunFrames();
        Service<Input>().SetKey(Key::Back, false);
    }

    std::string clicks;
};

TEST_F(Touches, AButtonClicksOnlyWhenItCanBeReached) {
    const auto group = ui::Group(root);
    auto& gate = group.Add<CanvasGroup>();
    const auto button = CountedButton(group, "a");
    auto& events = Spawn<EventSystem>();
    // Logs a star for the system-wide event, so "*a" at the end also proves that it comes before
    // the button's own handler.
    Service<UISystem>().onControlClicked.Add(events, [this] { clicks += "*"; });

    // Switches off one flag at a time and restores it, so each must block the tap by itself.
    for (bool* allowed :
         {&button.AsButton().interactable, &gate.interactable, &gate.blocksRaycasts}) {
        *allowed = false;
        Tap(button);
        *allowed = true;
    }
    events.SetEnabled(false);
    Tap(button);
    events.SetEnabled(true);
    const auto cover = ui::Dimmer(ui::Root("Above", 1));
    Tap(button);
    EXPECT_FALSE(UIQuery::IsReachable(UIQuery::FindVisible("a").at(0)));
    cover.Inactive();
    // A press that starts on the button but lifts in the corner must not click.
    Finger(TouchPhase::Began, CenterOf(button));
    Finger(TouchPhase::Ended, {5, 5});
    EXPECT_EQ(clicks, "");

    Tap(button);
    EXPECT_EQ(clicks, "*a");
}

TEST_F(Touches, EachFingerStaysWithItsControlUntilItLiftsOrLosesIt) {
    const auto left = CountedButton(root, "l").At(ui::kMidLeft);
    const auto right = CountedButton(root, "r").At(ui::kMidRight);
    Finger(TouchPhase::Began, CenterOf(left), 1);
    Finger(TouchPhase::Moved, CenterOf(right), 1);
    EXPECT_TRUE(left.AsButton().IsPressed());
    EXPECT_FALSE(right.AsButton().IsPressed());

    Finger(TouchPhase::Began, CenterOf(right), 2);
    // Hiding the control under finger 1 ends that press alone; finger 2 still holds the other
    // button.
    left.Inactive();
    RunFrames();
    EXPECT_FALSE(left.AsButton().IsPressed());
    EXPECT_TRUE(right.AsButton().IsPressed());

    Spawn<EventSystem>().SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(right.AsButton().IsPressed());
    EXPECT_EQ(clicks, "");
}

TEST_F(Touches, AListTakesTheFingerCoastsAndStopsAtItsEnd) {
    const auto list = ui::HorizontalList(root);
    list.view.Size(800, 200);
    for (const char* name : {"a", "b", "c", "d", "e"})
        CountedButton(list.content, name);
    RunFrames();
    EXPECT_TRUE(UIQuery::FindVisible("c").empty());
    Tap(list.content["c"]);

    Vec2 at = CenterOf(list.content["b"]);
    Finger(TouchPhase::Began, at);
    // Five moves of 70 drag the list 350 to the left, which must turn the press on "b" into a
    // scroll; the two seconds after the lift let it coast to its end.
    for (int i = 0; i < 5; ++i)
        Finger(TouchPhase::Moved, at -= Vec2(70, 0));
    Finger(TouchPhase::Ended, at);
    RunSeconds(2);
    EXPECT_EQ(clicks, "");
    auto& scroll = list.view.Get<ScrollRect>();
    EXPECT_NEAR(scroll.NormalizedPosition().x, 1, 1e-3);

    scroll.ScrollTo(list.content["b"].rect());
    EXPECT_NEAR(CenterOf(list.content["b"]).x, 960, 0.1);
    Tap(list.content["b"]);
    EXPECT_EQ(clicks, "b");
}

TEST_F(Touches, ASliderFollowsTheFingerWithinItsRange) {
    const auto node = ui::SliderBar(root, 480);
    auto& slider = node.Get<Slider>();
    slider.maxValue = 10;
    std::vector<float> values;
    slider.onValueChanged.Add(slider, [&](float value) { values.push_back(value); });
    // The press alone sets 2.5, a quarter of the range. The move far past the bar's end is held to
    // 10, though it also leaves the bar's height, and lifting further out adds no third value.
    Finger(TouchPhase::Began, {860, 540});
    Finger(TouchPhase::Moved, {1800, 100});
    Finger(TouchPhase::Ended, {1900, 100});
    EXPECT_EQ(values, (std::vector<float>{2.5f, 10}));
    EXPECT_EQ(slider.fill->fillAmount, 1);
}

TEST_F(Touches, TheBackKeyPressesTheTopmostUncoveredBackButton) {
    CountedButton(root, "screen").At(ui::kTopLeft).AsBack();
    const auto popup = ui::Dimmer(root);
    const auto close = CountedButton(popup, "popup").AsBack();
    PressBack();
    // With its button hidden the popup still covers the screen, so this second press must reach
    // nothing.
    close.Inactive();
    PressBack();
    EXPECT_EQ(clicks, "popup");
    popup.Inactive();
    PressBack();
    EXPECT_EQ(clicks, "popupscreen");
}

} // namespace
