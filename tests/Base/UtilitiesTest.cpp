/*
 * Covers the small helpers for ids, count-downs, colours and transforms, mostly with tables of
 * input and expected output. The engine fixture supplies the clock, the spawned objects and the
 * frames that the tweens need.
 */
#include "Base/utilities/ColorExtend.h"
#include "Base/utilities/DateTimeConverter.h"
#include "Base/utilities/StringExtend.h"
#include "Base/utilities/TransformExtend.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

using Utilities = EngineTest;

TEST_F(Utilities, IdsAreLowerCaseWithUnderscores) {
    // Dotted and dotless Turkish i both become a plain i, while other accented letters keep their
    // accent. The last text ends in the first byte of an unfinished UTF-8 sequence, which must
    // pass through unchanged.
    for (const auto& [text, id] : {std::pair("Road Rage-2", "road_rage_2"),
                                   {"", ""},
                                   {" v1.2 ", "_v1.2_"},
                                   {"ISTANBUL ıİ", "istanbul_ii"},
                                   {"ÉCLAIR ŁÓDŹ", "éclair_łódź"},
                                   {"CUT\xc3", "cut\xc3"}})
        EXPECT_EQ(StringExtend::RegexToId(text), id);
}

TEST_F(Utilities, CountDownsDropWholeDaysAndFractions) {
    // 90300 seconds are one day and 3900 seconds, and the day is dropped: 01:05:00. Half a second
    // still gives "00:00", whereas zero or less gives an empty text.
    for (const auto& [seconds, text] : {std::pair(5400.0, "01:30:00"),
                                        {3599.9, "59:59"},
                                        {0.5, "00:00"},
                                        {90300, "01:05:00"},
                                        {0, ""},
                                        {-5, ""}})
        EXPECT_EQ(DateTimeConverter::ToCountDown(startTime.AddSeconds(seconds)), text);
    EXPECT_EQ(DateTimeConverter::ToDateTime("never").Year(), 1999);
}

TEST_F(Utilities, FadingARendererLeavesTheSharedMaterialAlone) {
    const auto shared = std::make_shared<Material>();
    auto& renderer = Spawn<MeshRenderer>();
    renderer.SetMaterial(shared);
    // SetColor shows up in the shared material, as the check below expects. SetAlpha must leave
    // that material opaque.
    ColorExtend::SetColor(renderer, {1, 0.5f, 0, 1});

    EXPECT_EQ(ColorExtend::SetAlpha(renderer, 0.3f), Color(1, 0.5f, 0, 0.3f));
    EXPECT_EQ(shared->color, Color(1, 0.5f, 0, 1));
    // Half of 255 is 127.5, which is rounded up to 128, or 80 in hexadecimal.
    EXPECT_EQ(ColorExtend::ConvertStringColor("Go", shared->color), "<color=#FF8000FF>Go</color>");
}

TEST_F(Utilities, AxisOperationsKeepTheOtherAxes) {
    using namespace TransformExtend;
    auto& rect = Spawn<RectTransform>();
    SetLocalRotation(rect.transform(), {10, 20, 0});
    SetLocalRotation2D(rect.transform(), 270);
    // 270 degrees read back as -90. The tolerance allows for rounding in the conversion.
    EXPECT_LT(glm::distance(GetLocalRotation(rect.transform()), Vec3(10, 20, -90)), 0.01f);

    int done = 0;
    DOLocalScaleX(rect, 2, 0.2f, [&] { ++done; });
    // Runs alongside the X tween and ends sooner. If either wrote the whole scale, it would
    // overwrite the other's axis.
    DOLocalScaleY(rect, 3, 0.1f);
    RunSeconds(0.3);
    EXPECT_EQ(rect.transform().LocalScale(), Vec3(2, 3, 1));
    EXPECT_EQ(done, 1);
}
