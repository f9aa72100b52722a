/*
 * Tests the helpers that adapt the interface to its surroundings: screen shape, a hide switch,
 * text length and touches. Each test builds a small piece of interface under a test root or
 * canvas, changes one input, and reads the resulting layout, alpha or colour. Some checks run
 * without a frame in between, because the change has to show at once.
 */
#include "platform/physics/Collider.h"
#include "platform/ui/Toggle.h"
#include "scenes/widgets/Panels.h"
#include "screens/common/ColliderDetector.h"
#include "screens/common/ContentFitterTextRefresh.h"
#include "screens/common/HideUIListener.h"
#include "screens/common/HideUIManager.h"
#include "screens/common/ScreenUtils.h"
#include "support/UITest.h"

namespace {

using ScreenFitting = UITest;

TEST_F(ScreenFitting, EveryShapeOfScreenRaisesItsBandAndHoldsTheWholeDesign) {
    const auto canvas = scenes::FittedCanvas("Fitted", 0);
    auto& utils = canvas.Get<ScreenUtils>();
    std::string band;
    utils.is129.Add(utils, [&](float) { band = "12:9"; });
    utils.is159.Add(utils, [&](float) { band = "15:9"; });
    utils.is189.Add(utils, [&](float) { band = "18:9"; });
    utils.is219.Add(utils, [&](float) { band = "21:9"; });

    // The ratio is given long side first, so the portrait 1080 by 1920 is still {16, 9}. Bands
    // cover a range of shapes: {8, 5} falls into 15:9 as well. A square raises no band, which is
    // why the band is emptied before each resize.
    const std::tuple<int, int, Vec2, float, std::string> cases[] = {
        {1080, 1920, {16, 9}, 1.0f, "15:9"}, {2400, 1080, {20, 9}, 0.9f, "21:9"},
        {1024, 768, {4, 3}, 1.12f, "12:9"},  {1440, 720, {2, 1}, 0.96f, "18:9"},
        {1280, 800, {8, 5}, 1.02f, "15:9"},  {900, 900, {1, 1}, 1.22f, ""}};
    for (const auto& [width, height, ratio, value, name] : cases) {
        SCOPED_TRACE(width);
        band = "";
        Resize(width, height);
        RunFrames(2);
        EXPECT_EQ(band, name);
        EXPECT_EQ(utils.scaleRatio(), value);
        EXPECT_EQ(ScreenUtils::uiScreenRect->ratio, ratio);
        EXPECT_EQ(*ScreenUtils::currentOrientation == ScreenUtils::ScreenOrientation::Landscape,
                  width > height);
        // The smaller spare must be zero: one axis fits the 1920 by 1080 design exactly and the
        // other has the leftover. A negative value would mean that part of the design is cut off.
        const Vec2 spare = canvas.rect().Size() - Vec2(1920, 1080);
        EXPECT_NEAR(glm::min(spare.x, spare.y), 0, 0.01);
    }
}

TEST_F(ScreenFitting, TheHideToggleReachesOldAndNewListeners) {
    const auto checkbox = ui::Checkbox(root, "Hide");
    Spawn<HideUIManager>().toggle = checkbox;
    const auto hud = ui::Group(root);
    const auto map = ui::Group(root);
    // The null entry checks that an empty slot in the list is skipped and does not stop the
    // hiding.
    hud.Add<HideUIListener>().objectsToHide = {map, nullptr};
    RunFrames();

    Tap(checkbox);
    EXPECT_FALSE(map.Object().IsActiveSelf());
    EXPECT_EQ(hud.Get<CanvasGroup>().alpha, 0);
    // A listener created while the toggle is already on must start hidden, without waiting for the
    // next change.
    EXPECT_EQ(Spawn<HideUIListener>().gameObject().Get<CanvasGroup>().alpha, 0);
    Tap(checkbox);
    EXPECT_TRUE(map.Object().IsActiveSelf());
    EXPECT_EQ(hud.Get<CanvasGroup>().alpha, 1);
}

TEST_F(ScreenFitting, APanelGrowsWithItsTextAtOnce) {
    const auto panel = ui::Column(root);
    const auto label = ui::Label(ui::Row(panel), "Hi");
    panel.Add<ContentFitterTextRefresh>().contentText = label;
    RunFrames();
    const float before = panel.rect().Size().x;
    label.Get<Text>().SetText("HiHi");
    // No frame runs after SetText, so the layout of the row and the column around it has to be
    // rebuilt within that call.
    EXPECT_NEAR(panel.rect().Size().x, 2 * before, 0.01);
    EXPECT_GT(before, 0);
}

TEST_F(ScreenFitting, TheDetectorIsGreenWhileATouchFindsItsCollider) {
    const auto probe = ui::Solid(root, ui::kGold).Named("Probe");
    probe.Add<ColliderDetector>();
    GameObject& target = GameObject::Create("Probe");
    target.transform().SetPosition({0, 0, 5});
    target.AddComponent<BoxCollider>();
    RunFrames(2);
    for (const auto& [phase, color] :
         {std::pair{TouchPhase::Began, Color(0, 1, 0, 1)}, {TouchPhase::Ended, ui::kGold}}) {
        Service<Input>().Push({0, phase});
        engine->Frame(Time::kFixedStep);
        // The colour is back to the original gold once the touch has ended, so green lasts no
        // longer than the touch.
        EXPECT_EQ(probe.Get<Image>().color, color);
    }
}

} // namespace
