/*
 * Draws small scenes into an off-screen window and judges the renderer by the pixels it reads back
 * and by its Stats. The fixture holds a grey ground, a camera looking down on it and an overlay;
 * most tests change one of these, call Middle to draw a frame, and check the centre pixel. Because
 * the renderer keeps shadows and textures between frames, the order of draws matters: an early
 * draw often only brings it up to date, so that the next one's figures show the cost of a single
 * change.
 */
#include "host/render/Renderer.h"
#include "host/Window.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DrawList2D.h"
#include "platform/graphics/Frame.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/PostVolume.h"
#include "platform/graphics/Quality.h"
#include "platform/graphics/Texture.h"
#include "support/EngineTest.h"
#include "support/TestQuad.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

/// A camera that looks down on grey ground.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        // Leaves the things a test spawns as the only casters, so any shade in the middle comes
        // from them.
        ground.castShadow = false;
        LookDownOn(Vec3(0));
    }

    // Six up and six back makes the view slope down at 45 degrees, with `point` in the middle of
    // the picture.
    void LookDownOn(Vec3 point) {
        camera.transform().SetPosition(point + Vec3(0, 6, -6));
        camera.transform().LookAt(point);
    }

    // Draws a whole new frame, so Stats and ReadPixels afterwards describe this call.
    PackedColor Middle() {
        renderer.Draw(overlay, kWidth, kHeight);
        return renderer.ReadPixels()->Pixel(kWidth / 2, kHeight / 2);
    }

    // Sunlit ground comes out near 130, so 112 separates it from shade. This draws a frame too.
    bool IsShaded() { return Middle().r < 112; }

    /// Out of the camera's sight, between `point` and the sun.
    static Vec3 Above(Vec3 point) { return point + Environment::Named("outdoor").toSun * 11.0f; }

    // Members are built in this order and destroyed in reverse, so the window is there for the
    // renderer's whole life.
    host::Window window{{.width = kWidth, .height = kHeight, .offScreen = true}};
    host::Renderer renderer;
    DrawList2D overlay;
    Camera& camera = Spawn<Camera>();
    MeshRenderer& ground = SpawnQuad(Vec3(0), 600, Rgb(0x808080));
};

TEST_F(RendererTest, KeptShadowsFollowWhatComesMovesAndGoes) {
    EXPECT_FALSE(IsShaded());
    MeshRenderer& roof = SpawnQuad(Above(Vec3(0)), 2, kWhite);
    EXPECT_TRUE(IsShaded()) << "a new thing, across the corner of the map";

    // If places were looked up only by their remainder within a map of 256 m, the roof's shade at
    // 0 would show up here as well.
    LookDownOn({256, 0, 0});
    EXPECT_FALSE(IsShaded()) << "one whole map further on";
    LookDownOn(Vec3(0));
    EXPECT_TRUE(IsShaded()) << "back again";

    // Going away and coming back catches both mistakes: shade left behind where the roof was, and
    // shade missing where it has returned.
    for (const float x : {7.0f, 0.0f, -7.0f, 0.0f}) {
        roof.transform().SetPosition(Above({x, 0, 0}));
        EXPECT_EQ(IsShaded(), x == 0) << "moved to " << x;
    }
    Destroy(roof.gameObject());
    EXPECT_FALSE(IsShaded());
}

TEST_F(RendererTest, AViewThatBarelyChangesCostsLittleBesideItsDrawing) {
    SpawnQuad(Above(Vec3(0)), 2, kWhite);
    // The tiles out of sight are got ready one a frame after the first.
    for (int frame = 0; frame < 64; ++frame) {
        Middle();
        // The first frame may fill all 64 tiles at once; from then on the limit is one a frame, so
        // a backlog is spread out and not paid in one go.
        EXPECT_LE(renderer.Stats().shadowTiles, frame == 0 ? 64 : 1);
    }
    // These figures belong to the last of the 64 frames, so by then the backlog must be used up
    // and nothing sent again.
    EXPECT_EQ(renderer.Stats().uploadedBytes, 0) << "the same view again";
    EXPECT_EQ(renderer.Stats().shadowTiles, 0) << "the same view again";

    // Tiles come into the map's range as the view moves on, in good time to be got ready.
    int tiles = 0;
    // One metre a frame. With at most one tile in each, the 8 or more tiles counted at the end
    // must have been spread over at least 8 frames.
    for (int metres = 1; metres <= 64; ++metres) {
        LookDownOn({metres, 0, 0});
        Middle();
        EXPECT_LE(renderer.Stats().shadowTiles, 1) << "after " << metres << " m";
        tiles += renderer.Stats().shadowTiles;
    }
    EXPECT_GE(tiles, 8) << "a whole row of tiles";
}

TEST_F(RendererTest, OnlyThePixelsWrittenInAPictureAreSentAgain) {
    const PackedColor red(255, 0, 0, 255);
    const PackedColor green(0, 255, 0, 255);
    const PackedColor blue(0, 0, 255, 255);
    // The whole screen shows pixel (3, 2) of a page of 4 x 4.
    const auto page = std::make_shared<Texture>(4, 4, red);
    // The centre of the pixel: (3 + 0.5) / 4 = 0.875 and (2 + 0.5) / 4 = 0.625. All four corners
    // share it, so the screen has one flat colour.
    const Vec2 uv(3.5f / 4, 2.5f / 4);
    const Vertex2D screen[] = {
        {{0, 0}, uv}, {{kWidth, 0}, uv}, {{kWidth, kHeight}, uv}, {{0, kHeight}, uv}};
    overlay.AddQuad(page, {{0, 0}, {kWidth, kHeight}}, screen);
    // This draw also sends the whole page once, so the figures below count only what is written
    // later.
    EXPECT_EQ(Middle(), red);

    const PackedColor square[] = {green, green, green, green};
    // Covers columns 2 to 3 and rows 1 to 2, which takes in the pixel on show.
    page->Write(2, 1, 2, 2, square);
    EXPECT_EQ(Middle(), green);
    EXPECT_EQ(renderer.Stats().uploadedBytes, 4 * sizeof(PackedColor)) << "a square of four";

    // A hundred writes in row 3 and one in row 2 are no longer sent one by one: both rows go
    // whole, 2 * 4 = 8 pixels.
    for (int x = 0; x < 100; ++x)
        page->Write(x % 4, 3, 1, 1, {&green, 1});
    page->Write(3, 2, 1, 1, {&blue, 1});
    EXPECT_EQ(Middle(), blue);
    EXPECT_EQ(renderer.Stats().uploadedBytes, 2 * 4 * sizeof(PackedColor))
        << "too many writes to tell apart: the two rows they touched";
}

TEST_F(RendererTest, EveryQualityLevelShowsDecalsAndEffects) {
    Material& paint = ground.SharedMaterial();
    paint.gloss = 0.5f;
    paint.SetTexture("_DecalMap", std::make_shared<Texture>(2, 2, PackedColor(255, 0, 0, 255)));
    auto& colors = Spawn<PostVolume>().Add<ColorAdjustments>();
    colors.saturation = -100;
    // Grey gives about 0 and the decal's red a large number. The channels are subtracted as int,
    // so the result may go below zero without wrapping.
    const auto redness = [this] {
        const PackedColor pixel = Middle();
        return pixel.r - pixel.g;
    };

    for (int level = Quality::kLow; level <= Quality::kVeryHigh; ++level) {
        SCOPED_TRACE(level);
        Quality::SetLevel(level);
        // The last step of the previous level switched this on; left on, it would take the red out
        // of the decal checks.
        colors.active = false;
        paint.SetFloat("_UseDecal", 0);
        EXPECT_LT(redness(), 10);
        paint.SetFloat("_UseDecal", 1);
        EXPECT_GT(redness(), 150);
        colors.active = true;
        // A saturation of -100 leaves equal channels, so exactly 0 shows that the effect ran, and
        // ran after the decal was painted.
        EXPECT_EQ(redness(), 0);
    }
}

TEST_F(RendererTest, OnlyWhatTheOverlayReallyHidesIsLeftOut) {
    const PackedColor blue(0, 0, 255, 255);
    const auto cover = [&](float width, float height, PackedColor color) {
        const Vertex2D corners[] = {{{0, 0}, {}, color},
                                    {{width, 0}, {}, color},
                                    {{width, height}, {}, color},
                                    {{0, height}, {}, color}};
        // Without this the earlier covers would stay in the list and hide the ground from the
        // later checks.
        overlay.Clear();
        overlay.AddQuad(nullptr, {}, corners);
    };
    // `row` counts from the bottom, as the overlay does, while the picture's rows count from the
    // top, hence the flip. Green tells ground from cover: about 130 against 0.
    const auto showsGround = [&](int x, int row) {
        Middle();
        return std::abs(renderer.ReadPixels()->Pixel(x, kHeight - 1 - row).g - 130) < 15;
    };
    auto& lens = Spawn<PostVolume>().Add<LensDistortion>();
    // Distortion shows scene points away from their usual place on the screen. Leaving out what
    // lies straight behind a cover could then tear a hole beside it, so both states are tried.
    lens.intensity = -0.4f;

    for (const int level : {Quality::kLow, Quality::kDefault}) {
        for (const bool distorted : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", distorted " << distorted);
            Quality::SetLevel(level);
            lens.active = distorted;
            cover(kWidth, kHeight, blue);
            Middle();
            EXPECT_EQ(Middle(), blue);
            // The cover itself is two triangles, so a limit of 2 means that nothing of the scene
            // was drawn.
            EXPECT_LE(renderer.Stats().triangles, 2) << "behind a whole screen";

            cover(kWidth, 30, blue);
            // A banner 30 high fills rows 0 to 29, so row 30 is the first that must show the
            // ground.
            EXPECT_TRUE(showsGround(5, 30)) << "just above a banner";
            cover(kWidth - 10, kHeight, blue);
            EXPECT_TRUE(showsGround(kWidth - 5, 5)) << "beside a panel";
            // An opacity of 10 out of 255 is about 4%, so the ground must still be drawn behind
            // it.
            cover(kWidth, kHeight, {0, 0, 255, 10});
            EXPECT_TRUE(showsGround(5, 5)) << "through a veil";
        }
    }
}

TEST_F(RendererTest, TheSkyComesDownToATiltedHorizon) {
    ground.SetEnabled(false);
    const PackedColor haze = Pack(Environment::Named("outdoor").horizon);
    for (const float roll : {-30.0f, 0.0f, 30.0f, 180.0f}) {
        // Replaces the downward look with a level one, so the horizon runs through the middle and
        // halves the picture at any roll.
        camera.transform().SetRotation(FromEuler({0, 0, roll}));
        Middle();
        const auto picture = renderer.ReadPixels();
        int skyPixels = 0;
        for (const PackedColor& pixel : picture->Pixels())
            skyPixels += glm::distance(Vec4(pixel), Vec4(haze)) > 4;
        // Half of 320 * 180 is 28800. The 2880 allowed either way leaves room for sky near the
        // horizon that is almost haze.
        EXPECT_NEAR(skyPixels, kWidth * kHeight / 2, kWidth * kHeight / 20) << "rolled " << roll;
    }
}

TEST_F(RendererTest, TheOverlayIsClippedAndShowsRewrittenPixels) {
    const PackedColor red(255, 0, 0, 255);
    const PackedColor green(0, 255, 0, 255);
    const auto atlas = std::make_shared<Texture>(1, 1, red);
    const Vertex2D screen[] = {{{0, 0}}, {{kWidth, 0}}, {{kWidth, kHeight}}, {{0, kHeight}}};
    overlay.AddQuad(atlas, {{0, 0}, {kWidth, kHeight - 20}}, screen);
    EXPECT_EQ(Middle(), red);
    // Row 5 from the top is y = 174 in the overlay, above the clip's edge at 160, though the quad
    // itself reaches that far.
    EXPECT_NE(renderer.ReadPixels()->Pixel(5, 5), red);

    atlas->Write(0, 0, 1, 1, {&green, 1});
    EXPECT_EQ(Middle(), green);

    renderer.Attach();
    // The camera's own picture is larger than the window, and its middle is (320, 180). Red near
    // 135 there is bare ground: the green overlay, still in the list, must not appear.
    const auto picture = camera.Render(kWidth * 2, kHeight * 2);
    ASSERT_EQ(picture->Width(), kWidth * 2);
    EXPECT_NEAR(picture->Pixel(kWidth, kHeight).r, 135, 20);
}

TEST_F(RendererTest, PlantsThatBendLieFlatWhereTheFrameFlattensThem) {
    // A red screen 2 m high, a quarter of the way from the middle of the picture to the eye, which
    // looks past it 1.5 m up: it hides the middle unless it lies flat.
    QuadBuilder quads;
    quads.AddPicture(Vec3(0, 1, 0), kRight, kUp, kWhite);
    auto mesh = std::make_shared<Mesh>();
    quads.MoveInto(*mesh);
    auto& screen = GameObject::Create("Screen").AddComponent<MeshRenderer>(mesh, nullptr);
    Material& leaves = screen.SharedMaterial();
    leaves.color = Rgb(0xff0000);
    leaves.doubleSided = true;
    const Vec3 foot(0, 0, -1.5f);
    // The line from the eye at (0, 6, -6) to the origin passes z = -1.5 at a height of 1.5, inside
    // the screen's 0 to 2.
    screen.transform().SetPosition(foot);

    struct Case {
        bool bends;
        Flattening flat;
        bool hides;
        const char* what;
    };
    // The reach runs both ways from the foot: centred 3 m to the right with a reach of 3, it just
    // gets back to the plant, which the radius of 1.5 alone would miss.
    const Case cases[] = {
        {true, {.foot = foot, .radius = 1.5f}, false, "a plant laid flat"},
        {true,
         {.foot = foot + kRight * 3.0f, .reach = kRight * 3.0f, .radius = 1.5f},
         false,
         "a plant at the far end of a long flattening"},
        {true, {.foot = foot + kRight * 8.0f, .radius = 1.5f}, true, "a plant far from it"},
        {true, {.foot = foot}, true, "a flattening of no size, which is none"},
        {true, {.foot = foot + kUp * 3.0f, .radius = 1.5f}, true, "a flattening above the plant"},
        {false, {.foot = foot, .radius = 1.5f}, true, "a wall, which never bends"},
    };
    for (const Case& c : cases) {
        leaves.bends = c.bends;
        // The setting stays on the service from frame to frame, so it is set anew for each case.
        Service<Graphics>().flattening = c.flat;
        const PackedColor middle = Middle();
        EXPECT_EQ(middle.r > 200 && middle.g < 60, c.hides) << c.what;
    }
}

TEST_F(RendererTest, ToolsSeeTheSolidsAndTheOverlayEachAlone) {
    // These pixel lists start with the bottom row, unlike the pictures from ReadPixels, so no flip
    // is needed.
    const auto at = [](const std::vector<PackedColor>& pixels, int x, int row) {
        return pixels[size_t(row) * kWidth + x];
    };
    // Over the middle, the overlay's opacity: nothing on the left, a veil, then a panel.
    const auto band = [&](float from, float to, uint8_t opacity) {
        const PackedColor color(0, 0, 255, opacity);
        const Vertex2D corners[] = {{{from, 0}, {}, color},
                                    {{to, 0}, {}, color},
                                    {{to, kHeight}, {}, color},
                                    {{from, kHeight}, {}, color}};
        overlay.AddQuad(nullptr, {}, corners);
    };
    band(kWidth / 3.0f, kWidth * 2 / 3.0f, 100);
    band(kWidth * 2 / 3.0f, kWidth, 255);
    const auto hud = renderer.DrawOverlayAlone(overlay, kWidth, kHeight);
    // The three probes, x = 53, 160 and 266, fall inside the thirds that meet at about 107 and
    // 213.
    EXPECT_EQ(at(hud, kWidth / 6, kHeight / 2).a, 0);
    EXPECT_NEAR(at(hud, kWidth / 2, kHeight / 2).a, 100, 2);
    EXPECT_EQ(at(hud, kWidth * 5 / 6, kHeight / 2).a, 255);

    // A see-through pane over the middle of the ground, and a lid nearer the eye at the top.
    SpawnQuad(Vec3(0, 0.5f, 0), 1, Color(1, 0, 0, 0.5f));
    SpawnQuad(Vec3(0, 3, 1), 2, kWhite);
    Frame frame;
    // The cast keeps the fraction: 320 / 180 in whole numbers would give a ratio of 1.
    Service<Graphics>().BuildFrame(camera, static_cast<float>(kWidth) / kHeight, frame);
    // Only the pane counts as transparent. This makes sure that it reached the frame, so its
    // absence from the solids below means something.
    ASSERT_EQ(frame.transparent.size(), 1u);
    const auto solids = renderer.DrawSolids(frame, kWidth, kHeight);
    const PackedColor middle = at(solids, kWidth / 2, kHeight / 2);
    // Half-red glass over grey would push red well above green; equal channels mean that only the
    // ground was drawn.
    EXPECT_LT(std::abs(middle.r - middle.g), 10) << "the ground, not the pane";
    EXPECT_GT(at(solids, kWidth / 2, kHeight * 9 / 10).r, 200) << "the lid, rows from the bottom";
}

} // namespace
