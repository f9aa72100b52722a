/*
 * Builds frames from small scenes and checks what would be drawn, without drawing it. Build() has
 * Graphics fill the fixture's one Frame from its camera, and the tests then read the opaque and
 * transparent lists or the post effects. A later Build() refills the same Frame, so references
 * into it speak for the latest build.
 */
#include "platform/graphics/Frame.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/PostVolume.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Canvas.h"
#include "support/EngineTest.h"
#include "support/TestQuad.h"

namespace {

class FrameTest : public EngineTest {
protected:
    const Frame& Build() {
        Service<Graphics>().BuildFrame(camera, 16.0f / 9, frame);
        return frame;
    }

    Camera& camera = Spawn<Camera>();
    Frame frame;
};

TEST_F(FrameTest, PicksTheMeshByViewDistanceAndQuality) {
    MeshRenderer& quad = SpawnQuad({0, -2, 0}, 1, kWhite);
    const auto simple = std::make_shared<Mesh>(*quad.mesh);
    quad.lods.push_back({50, simple});
    quad.drawDistance = 100;

    // The simple mesh takes over at 50 and nothing is drawn past 100, distances that the quality
    // level stretches or shrinks. At 45 level 1 already takes the simple mesh, and at 110 level 4
    // still draws it. Level 99 must not stretch them likewise. The last two positions are behind
    // the camera and far off to its side.
    const struct {
        Vec3 position;
        int quality;
        const Mesh* expected;
    } cases[] = {
        {{0, -2, 45}, 2, quad.mesh.get()}, {{0, -2, 45}, 1, simple.get()},
        {{0, -2, 60}, 2, simple.get()},    {{0, -2, 110}, 2, nullptr},
        {{0, -2, 110}, 4, simple.get()},   {{0, -2, 110}, 99, nullptr},
        {{0, -2, -10}, 2, nullptr},        {{40, -2, 10}, 2, nullptr},
    };
    for (const auto& [position, quality, expected] : cases) {
        quad.transform().SetPosition(position);
        Quality::SetLevel(quality);
        const auto& items = Build().opaque;
        EXPECT_EQ(items.empty() ? nullptr : items[0].mesh.get(), expected)
            << "z " << position.z << ", quality " << quality;
    }
}

TEST_F(FrameTest, OpaqueThingsGoNearToFarAndTheSeaLast) {
    // Spawned out of order, so that neither the order of making nor of the meshes' addresses
    // could pass for the order of distance.
    MeshRenderer& far = SpawnQuad({0, -2, 40}, 1, kWhite);
    MeshRenderer& near = SpawnQuad({0, -2, 10}, 1, kWhite);
    MeshRenderer& beyond = SpawnQuad({0, -2, 30}, 1, kWhite);
    MeshRenderer& middle = SpawnQuad({0, -2, 20}, 1, kWhite);
    MeshRenderer& sea = SpawnQuad({0, -2, 5}, 1, kWhite);
    // The sea is the nearest of the five, at z 5, so sorting by distance alone would put it first.
    sea.SharedMaterial().shading = Shading::Water;

    std::vector<const Mesh*> order;
    for (const DrawItem& item : Build().opaque)
        order.push_back(item.mesh.get());
    const std::vector<const Mesh*> expected = {near.mesh.get(), middle.mesh.get(),
                                               beyond.mesh.get(), far.mesh.get(), sea.mesh.get()};
    EXPECT_EQ(order, expected);
}

TEST_F(FrameTest, OwnMaterialsAndPropertyBlocksLeaveTheSharedMaterialAlone) {
    MeshRenderer& plain = SpawnQuad({0, -2, 10}, 1, kWhite);
    MeshRenderer& faded = SpawnQuad({0, -2, 20}, 1, kWhite);
    MeshRenderer& tinted = SpawnQuad({0, -2, 30}, 1, kWhite);
    // All three now share one material, so a change that leaked into it would show on the plain
    // quad.
    faded.materials = tinted.materials = plain.materials;
    // The alpha of 0.3 is what moves this quad to the transparent list, leaving the other two as
    // the opaque ones.
    faded.OwnMaterial().color.a = 0.3f;
    tinted.propertyBlock.SetColor("_Color", kBlack);

    ASSERT_EQ(Build().opaque.size(), 2u);
    EXPECT_EQ(frame.opaque[0].material->color, kWhite);
    EXPECT_EQ(frame.opaque[1].material->color, kBlack);
    ASSERT_EQ(frame.transparent.size(), 1u);
    // Asking for the own material a second time has to return the same object, not another copy.
    EXPECT_EQ(frame.transparent[0].material, &faded.OwnMaterial());
}

TEST_F(FrameTest, OverlayCamerasAndEffectsCountOnlyWhileSwitchedIn) {
    Camera& ui = Spawn<Camera>();
    ui.overlay = true;
    EXPECT_EQ(Camera::Main(), &camera);
    Canvas& canvas = Spawn<Canvas>();
    canvas.camera = ui;
    EXPECT_FALSE(canvas.IsShown());
    // A canvas counts as shown once its overlay camera is in the stack of the main one.
    camera.stack.emplace_back(ui);
    EXPECT_TRUE(canvas.IsShown());

    PostVolume& volume = Spawn<PostVolume>();
    auto& lens = volume.Add<LensDistortion>();
    lens.intensity = -0.4f;
    EXPECT_EQ(volume.Find<ChromaticAberration>(), nullptr);
    // A newly added effect is inactive, so its intensity has no influence until it is switched on.
    EXPECT_EQ(Build().post, PostEffects{});
    lens.active = true;
    EXPECT_EQ(Build().post.distortion, -0.4f);
    Destroy(volume.gameObject());
    // No frame runs after Destroy(), so the volume has to drop out of the very next build.
    EXPECT_EQ(Build().post, PostEffects{});
}

TEST_F(FrameTest, EveryEffectShowsAndThenDiesAway) {
    for (const auto& [name, preset] : Resources::Table("tuning/particles").Members()) {
        SCOPED_TRACE(name);
        auto& effect = GameObject::Create(name).AddComponent<ParticleSystem>(name);
        effect.transform().SetPosition({0, -1, 15});
        effect.Play();
        RunSeconds(0.2);
        EXPECT_FALSE(Build().transparent.empty());

        // Particles must not age during the pause: some are still there after 4 seconds.
        effect.Pause();
        RunSeconds(4);
        EXPECT_GT(effect.ParticleCount(), 0u);
        effect.Play();
        RunSeconds(5);
        // Five seconds are enough for a preset that does not loop to finish by itself.
        EXPECT_EQ(effect.IsPlaying(), preset["loop"].Or(false));

        effect.Stop();
        EXPECT_TRUE(effect.IsStopped());
        // The emptied list is also what the next preset starts from, as the effects stay in the
        // scene. A preset whose particles outlive 3 seconds would fail here.
        RunSeconds(3);
        EXPECT_TRUE(Build().transparent.empty());
    }
}

} // namespace
