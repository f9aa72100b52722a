/*
 * Checks what the UI draws, from markup and glyph distance fields to painted vertices, batches and
 * particle bursts. The markup and distance field tests call their functions directly, while the
 * others build nodes under the fixture's root. Those about drawing read what UISystem's Paint
 * returns, as vertices, as batches or through PaintedBounds.
 */
#include "platform/ui/UIParticles.h"
#include "platform/ui/UIQuery.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/text/DistanceField.h"
#include "platform/ui/text/Markup.h"
#include "support/UITest.h"

namespace {

using Drawing = UITest;

Rect PaintedBounds() {
    // The rectangle starts inside out, so the first vertex sets both corners; with nothing painted
    // it stays that way.
    Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vertex2D& vertex : Service<UISystem>().Paint().Vertices())
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    return bounds;
}

TEST(Markup, TagsNestAndAnythingElseIsShown) {
    const auto symbols = ParseMarkup("<color=#ff0000>a<size=50%><b>é</b></size></color>c",
                                     {.size = 40, .bold = false});
    ASSERT_EQ(symbols.size(), 3u);
    EXPECT_EQ(symbols[1].character, U'é');
    // 50% of 40 is 20, and the colour comes from the outer tag. The letter is two bytes in UTF-8
    // but one symbol.
    EXPECT_TRUE(symbols[1].bold && symbols[1].size == 20 && symbols[1].color == Rgb(0xff0000));
    EXPECT_TRUE(!symbols[2].bold && symbols[2].size == 40 && !symbols[2].colored);

    // Known tags go, even a closing one without a partner; bad values and a lone bracket stay as
    // text.
    EXPECT_EQ(StripMarkup("</color><icon=cart>1 < 2 <size=x><color=#12><"),
              "1 < 2 <size=x><color=#12><");
    EXPECT_EQ(ParseMarkup("\xe2\x82", {}).at(0).character, 0xfffdu);
}

TEST(DistanceField, MeasuresFromTheOutlineBothWays) {
    constexpr int kSide = 32;
    std::vector<uint8_t> square(kSide * kSide);
    for (int y = 10; y < 22; ++y)
        std::fill_n(&square[y * kSide + 10], 12, 255);
    const auto field = ToDistanceField(square, kSide, 8);
    // The edge lies at 9.5, between the last empty and the first full pixel, and 8 pixels either
    // way span 0 to 255: x = 3 gives about 24 and x = 14 about 199. Up to there the left edge is
    // the nearest one.
    for (int x = 3; x < 15; ++x)
        EXPECT_NEAR(field[16 * kSide + x], 127.5 + (x - 9.5) * 255 / 16, 1) << x;
}

TEST_F(Drawing, TextWrapsAndShrinksIntoItsRectangle) {
    const auto label = ui::Label(root, "Deliver the parcel in time", ui::Plain(60)).Size(260, 100);
    EXPECT_EQ(UIQuery::OverflowingTexts().size(), 1u);
    label.Wrap();
    EXPECT_TRUE(UIQuery::OverflowingTexts().empty());
    const Rect painted = PaintedBounds();
    // A rectangle equal to its own intersection lies wholly inside the other, here with a margin
    // of 2.
    EXPECT_EQ(painted.Intersection(label.rect().ScreenRect().Grown(Vec2(2))), painted);
    // One line shrunk to a width of 260 would be far lower than this.
    EXPECT_GT(painted.Height(), 60);
}

TEST_F(Drawing, AFillShowsItsShareAndSurvivesBadAmounts) {
    Image& image = ui::Surface(root, {}, 200, 200).At(ui::kBottomLeft).Get<Image>();
    // y runs upwards, and a quarter of the radial fill is the top right quadrant.
    const std::tuple<FillMethod, float, Rect> cases[] = {
        {FillMethod::FromLeft, 0.25f, {{0, 0}, {50, 200}}},
        {FillMethod::FromTop, 0.25f, {{0, 150}, {200, 200}}},
        {FillMethod::Radial, 0.25f, {{100, 100}, {200, 200}}},
        {FillMethod::FromLeft, INFINITY, {{0, 0}, {200, 200}}}};
    for (const auto& [method, amount, expected] : cases) {
        image.fillMethod = method;
        image.fillAmount = amount;
        const Rect painted = PaintedBounds();
        EXPECT_EQ((Rect{glm::round(painted.min), glm::round(painted.max)}), expected);
    }
    image.fillAmount = NAN;
    EXPECT_TRUE(Service<UISystem>().Paint().Vertices().empty());
}

TEST_F(Drawing, ThemedWidgetsShareOneDrawCall) {
    const auto panel = ui::Panel(root, 900, 700);
    ui::VideoButton(panel, "CLAIM");
    ui::IconButton(panel, "settings");
    ui::SliderBar(panel, 400);
    ui::Solid(ui::Box(panel, "Line", 400, 4), ui::kGold);
    RunFrames();
    EXPECT_EQ(Service<UISystem>().Paint().Batches().size(), 1u);
}

TEST_F(Drawing, ABurstReportsItsEndOnceEvenWhenHiddenHalfWay) {
    const auto node = ui::Burst(root);
    auto& burst = node.Get<UIParticles>();
    int ends = 0;
    burst.onFinished.Add(burst, [&] { ++ends; });
    burst.Play();
    RunSeconds(0.5);
    node.Inactive();
    // Time spent hidden does not bring the end; it is reported after the node is active again.
    RunSeconds(2);
    EXPECT_EQ(ends, 0);
    node.Object().SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(ends, 1);
}

} // namespace
