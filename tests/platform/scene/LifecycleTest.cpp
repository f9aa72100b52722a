#include "platform/core/Content.h"
#include "platform/scene/Event.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "support/EngineTest.h"

namespace {

PerRun<std::string> trace;

std::string TakeTrace() {
    return std::exchange(*trace, "");
}

struct Tracer : Component {
    std::string label;

    void Note(const char* step) const { *trace += label + "." + step + " "; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnApplicationPause(bool) override { Note("pause"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

GameObject& Traced(const std::string& label, GameObject* parent = nullptr) {
    const BuildScope building;
    GameObject& object = GameObject::Create(label, parent);
    object.AddComponent<Tracer>().label = label;
    return object;
}

using Lifecycle = EngineTest;

TEST_F(Lifecycle, ATemplateWakesWholeAndPlaced) {
    struct Placed : Component {
        Vec3 wokeAt;
        void Awake() override { wokeAt = transform().Position(); }
    };
    const Template pair([]() -> GameObject& {
        GameObject& root = Traced("a");
        Traced("b", &root).AddComponent<Placed>();
        return root;
    });
    GameObject& made = pair.Instantiate({1, 2, 3}, Quat());
    EXPECT_EQ(TakeTrace(), "a.awake b.awake a.enable b.enable ");
    EXPECT_EQ(made.GetComponentInChildren<Placed>()->wokeAt, Vec3(1, 2, 3));

    RunFrames(2);
    made.SetActive(false);
    made.SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.disable b.disable a.enable b.enable ");
}

TEST_F(Lifecycle, ATemplateThatFailsHalfWayRunsNoStepOfWhatItBuilt) {
    GameObject& before = Traced("before");
    TakeTrace();
    const Template inner([]() -> GameObject& { return Traced("inner"); });
    const Template broken([&]() -> GameObject& {
        inner.Instantiate(&Traced("outer"));
        before.AddComponent<Tracer>().label = "added";
        throw ContentError("car.json: is cut short");
    });

    EXPECT_THROW(broken.Instantiate(), ContentError);
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "before.start ");
    for (const char* name : {"outer", "inner"})
        EXPECT_FALSE(engine->Get<World>().FindActive(name)->GetComponent<Tracer>()) << name;
}

TEST_F(Lifecycle, TheOldObjectIsDisabledBeforeItsSuccessorRunsAndIsThenAbsent) {
    const Ref<GameObject> old = Traced("old");
    const Ref<Tracer> component = old->GetComponent<Tracer>();
    RunFrames();
    TakeTrace();

    Destroy(*old);
    Traced("new");
    EXPECT_TRUE(old);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "old.disable new.awake new.enable new.start old.destroy ");
    EXPECT_FALSE(old);
    EXPECT_THROW(component->Note("late"), std::logic_error);
}

TEST_F(Lifecycle, AStepThatThrowsIsReportedAndTheFrameGoesOn) {
    struct Faulty : Component {
        Ref<GameObject> missing;
        void Update() override { missing->SetActive(true); }
    };
    struct Counter : Component {
        int frames = 0, steps = 0;
        void LateUpdate() override { ++frames; }
        void FixedUpdate() override { ++steps; }
    };
    Spawn<Faulty>();
    const Counter& counter = Spawn<Counter>();
    RunFrames(60);
    expectedCatches = 60;
    EXPECT_EQ(counter.frames, 60);
    EXPECT_EQ(counter.steps, 50);
    EXPECT_EQ(log.Count("use of an absent GameObject"), 60);
}

TEST_F(Lifecycle, ScenesLoadInTurnAndComeDownInReverse) {
    auto& scenes = Service<SceneManager>();
    scenes.Register("One", [] {
        Traced("manager");
        Traced("car");
        Traced("kept").KeepAcrossLoads();
    });
    scenes.Register("Two", [] { Traced("two"); });
    scenes.LoadAsync("One");
    const SceneLoad second = scenes.LoadAsync("Two");
    RunFrames();
    EXPECT_FALSE(second.IsDone());
    TakeTrace();

    RunFrames();
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(TakeTrace(), "car.disable manager.disable car.destroy manager.destroy "
                           "two.awake two.enable two.start ");

    EXPECT_TRUE(scenes.LoadAsync("Nowhere").Failed());
    EXPECT_TRUE(scenes.LoadAsync(7).Failed());
    engine->SetPaused(true);
    EXPECT_EQ(TakeTrace(), "two.pause kept.pause ");
}

TEST_F(Lifecycle, AnEndOfScenesIsAnnouncedWhileTheyAreStillWhole) {
    auto& scenes = Service<SceneManager>();
    scenes.Register("One", [] { Traced("car"); });
    scenes.Register("Two", [] { Traced("two"); });
    GameObject& kept = Traced("kept");
    kept.KeepAcrossLoads();
    scenes.onUnloading.Add(kept.Get<Tracer>(), [] { *trace += "ending "; });
    scenes.LoadAsync("One");
    RunFrames();
    TakeTrace();

    scenes.LoadAsync("Two", LoadSceneMode::Additive);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "two.awake two.enable two.start ");
    scenes.LoadAsync("One");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "ending two.disable car.disable two.destroy car.destroy "
                           "car.awake car.enable car.start ");
}

TEST_F(Lifecycle, StaticsStartAfreshAfterARelaunch) {
    static PerRun<int> count{3};
    count = 9;
    Relaunch();
    EXPECT_EQ(*count, 3);
}

TEST_F(Lifecycle, ChildrenFollowTheirParentUntilTheyAreLetGo) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = parent.CreateChild("Child");
    child.transform().SetLocalPosition({0, 0, 2});
    const unsigned revision = child.transform().Revision();
    parent.transform().SetPose({10, 0, 0}, FromEuler({0, 90, 0}));
    EXPECT_NE(child.transform().Revision(), revision);

    child.SetParent(nullptr, true);
    Destroy(parent);
    RunFrames();
    EXPECT_LT(glm::distance(child.transform().Position(), Vec3(12, 0, 0)), 1e-4f);
}

TEST_F(Lifecycle, HandlersMayChangeTheirEventAndEndWithTheirOwner) {
    Event<int> event;
    GameObject& first = GameObject::Create("First");
    GameObject& second = GameObject::Create("Second");
    std::string calls;
    event.Add(first, [&](int depth) {
        calls += "a";
        event.Remove(second);
        if (depth == 0) {
            event.Add(first, [&](int) { calls += "c"; });
            event.Raise(1);
        }
    });
    event.Add(second, [&](int) { calls += "b"; });
    event.Raise(0);
    EXPECT_EQ(calls, "aac");

    Destroy(first);
    RunFrames();
    event.Raise(1);
    EXPECT_EQ(calls, "aac");
}

TEST_F(Lifecycle, ADestroyStepMayMoveObjectsIntoAndOutOfTheDoomedTree) {
    struct Swapper : Component {
        Ref<GameObject> in, out;
        void OnDestroy() override {
            in->SetParent(&gameObject());
            out->SetParent(nullptr);
        }
    };
    auto& swapper = Spawn<Swapper>();
    const Ref<GameObject> in = swapper.in = Traced("in");
    const Ref<GameObject> out = swapper.out = Traced("out", &swapper.gameObject());
    RunFrames();
    Destroy(swapper.gameObject());
    TakeTrace();

    RunFrames();
    EXPECT_EQ(TakeTrace(), "in.disable out.enable in.destroy ");
    EXPECT_FALSE(in);
    EXPECT_NE(out->GetComponent<Tracer>(), nullptr);
}

TEST_F(Lifecycle, ATransformCannotBeDestroyedOrSpoiledByAParentScaledToNothing) {
    GameObject& parent = GameObject::Create("Parent");
    Transform& child = parent.CreateChild("Child").transform();
    EXPECT_THROW(Destroy(child), std::logic_error);

    parent.transform().SetLocalScale(Vec3(0));
    child.SetPosition({1, 2, 3});
    parent.transform().SetLocalScale(Vec3(1));
    EXPECT_EQ(child.Position(), Vec3(0));
}

} // namespace
