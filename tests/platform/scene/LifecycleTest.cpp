/*
 * Runs small scenes through the engine frame by frame and checks the order in which components are
 * woken, started, disabled, destroyed and freed. Tracer components append "label.step " to one
 * shared trace string, and a test compares that string with the expected sequence after taking and
 * clearing it. Steps therefore have to be taken or thrown away before the action under test, or
 * they turn up in the next comparison. Other tests watch Refs instead, which turn false once their
 * object is gone. The larger tests are tables of cases played one after another on the same
 * engine, so what one case leaves behind matters to the next.
 */
#include "platform/core/Content.h"
#include "platform/scene/Event.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "support/EngineTest.h"

#include <map>

namespace {

// Shared by the tracers of a test, so that steps of different objects land in one sequence. It
// also outlives the components, which lets a destroy step or a destructor still write to it.
PerRun<std::string> trace;

// Hands over the steps noted since the last call and leaves the trace empty. A call whose result
// is ignored throws away the steps of the setup.
std::string TakeTrace() {
    return std::exchange(*trace, "");
}

struct Tracer : Component {
    std::string label;

    // Not virtual and const, so a destructor of a derived tracer can call it too; the label is
    // still alive at that point.
    void Note(const char* step) const { *trace += label + "." + step + " "; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnApplicationPause(bool) override { Note("pause"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

// Makes an object whose tracer has its label before its first step. The scope lasts until the
// return, and waking waits for it; a step run from within AddComponent would be noted as ".awake"
// with no name.
GameObject& Traced(const std::string& label, GameObject* parent = nullptr) {
    const BuildScope building;
    GameObject& object = GameObject::Create(label, parent);
    object.AddComponent<Tracer>().label = label;
    return object;
}

using Lifecycle = EngineTest;

// Waking waits for the whole template, although Traced has a scope of its own that ends earlier,
// inside the builder. So both objects are awake before either is enabled.
TEST_F(Lifecycle, ATemplateWakesWholeAndPlaced) {
    struct Placed : Component {
        // The position seen from within Awake. The child has no offset of its own, so it reads (1,
        // 2, 3) only if the root was placed before anything woke.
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

    // Two frames, yet one start for each object: start belongs to the first frame alone. Switching
    // off and on again repeats disable and enable but not start.
    RunFrames(2);
    made.SetActive(false);
    made.SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.disable b.disable a.enable b.enable ");
}

// The builder fails after making an object, a nested template instance under it, and a second
// tracer on an object that already lived outside the template. None of the three may run a step,
// not even disable or destroy.
TEST_F(Lifecycle, ATemplateThatFailsHalfWayRunsNoStepOfWhatItBuilt) {
    GameObject& before = Traced("before");
    // Drops "before.awake before.enable ", so that the only step still due from this object is its
    // start.
    TakeTrace();
    const Template inner([]() -> GameObject& { return Traced("inner"); });
    const Template broken([&]() -> GameObject& {
        inner.Instantiate(&Traced("outer"));
        // A component added to a living object during the build is part of the build as well:
        // "added" must never show up in the trace.
        before.AddComponent<Tracer>().label = "added";
        throw ContentError("car.json: is cut short");
    });

    EXPECT_THROW(broken.Instantiate(), ContentError);
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "before.start ");
    // Asks for the tracer rather than for the object: no component of the failed build may be left
    // to run later.
    for (const char* name : {"outer", "inner"})
        EXPECT_FALSE(engine->Get<World>().FindActive(name)->GetComponent<Tracer>()) << name;
}

// Destroy disables at once but leaves the object present until the frame runs. This is why
// "old.disable" comes before "new.awake", while "old.destroy" comes after "new.start".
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
    // A Ref to a component goes with its object, and using it then throws instead of reaching
    // freed memory.
    EXPECT_THROW(component->Note("late"), std::logic_error);
}

// The Ref is never set, so each Update throws. The other component must still get all its steps,
// in the very frames in which the first one fails.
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
    // Sixty frames of 1/60 s make one second, which holds 50 fixed steps of 0.02 s. The two counts
    // differ because fixed steps follow the clock and not the frames.
    EXPECT_EQ(counter.steps, 50);
    EXPECT_EQ(log.Count("use of an absent GameObject"), 60);
}

// Two loads asked for together are carried out one per frame, in the order of asking.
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
    // Drops the steps of the first scene, including those of "kept", which must not appear in the
    // unloading below.
    TakeTrace();

    RunFrames();
    EXPECT_TRUE(second.IsDone());
    // The last object made goes first, and all are disabled before the first is destroyed. The new
    // scene wakes only after that. "kept" takes no part.
    EXPECT_EQ(TakeTrace(), "car.disable manager.disable car.destroy manager.destroy "
                           "two.awake two.enable two.start ");

    EXPECT_TRUE(scenes.LoadAsync("Nowhere").Failed());
    // Only two scenes are registered, so 7 is no valid index. Both bad requests have failed on
    // return, with no frame in between.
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
    // The handler belongs to a component on a kept object. Handlers end with their owner, so one
    // owned by an object of scene "One" would be gone when it was needed.
    scenes.onUnloading.Add(kept.Get<Tracer>(), [] { *trace += "ending "; });
    scenes.LoadAsync("One");
    RunFrames();
    TakeTrace();

    // An additive load ends no scene, so the trace must show no "ending ".
    scenes.LoadAsync("Two", LoadSceneMode::Additive);
    RunFrames();
    EXPECT_EQ(TakeTrace(), "two.awake two.enable two.start ");
    // A load without a mode is a single one. It ends both scenes, but the announcement comes once,
    // before the first disable.
    scenes.LoadAsync("One");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "ending two.disable car.disable two.destroy car.destroy "
                           "car.awake car.enable car.start ");
}

// Plays each list of steps and compares the loaded scenes, the active scene and the surviving
// objects. A case starts with whatever the last one left, so its first step has to be a single
// load, which clears the earlier scenes away.
TEST_F(Lifecycle, ALoadLeavesLoadedAndActiveWhatItsModeSays) {
    // SetActive is no load mode; it marks a step that calls SetActiveScene and runs no frame.
    enum Kind { Single, Additive, SetActive };
    struct Step {
        const char* scene;
        Kind kind;
    };
    const struct {
        const char* what;
        std::vector<Step> steps;
        // "alive" has to be complete: an object that was made in the case and is not listed must
        // be gone. In the first case that means "One" and "OneChild".
        std::vector<std::string> loaded, alive;
        const char* active;
    } cases[] = {
        {"a single load unloads the others",
         {{"One", Single}, {"Two", Single}},
         {"Two"},
         {"Two", "TwoChild", "TwoManager"},
         "Two"},
        {"an additive load keeps both and the active scene",
         {{"One", Single}, {"Two", Additive}},
         {"One", "Two"},
         {"One", "OneChild", "Two", "TwoChild", "TwoManager"},
         "One"},
        {"an added scene may be made active",
         {{"One", Single}, {"Two", Additive}, {"Two", SetActive}},
         {"One", "Two"},
         {"One", "OneChild", "Two", "TwoChild", "TwoManager"},
         "Two"},
        {"a scene that is not loaded cannot be made active",
         {{"One", Single}, {"Two", Single}, {"One", SetActive}, {"Three", SetActive}},
         {"Two"},
         {"Two", "TwoChild", "TwoManager"},
         "Two"},
        {"another load keeps the scene that was made active",
         {{"One", Single}, {"Two", Additive}, {"Two", SetActive}, {"Three", Additive}},
         {"One", "Two", "Three"},
         {"One", "OneChild", "Two", "TwoChild", "TwoManager", "Three", "ThreeChild"},
         "Two"},
        {"a single load after an additive one unloads both",
         {{"One", Single}, {"Two", Additive}, {"Three", Single}},
         {"Three"},
         {"Three", "ThreeChild", "TwoManager"},
         "Three"},
        {"a single load of the first scene unloads the added one",
         {{"One", Single}, {"Two", Additive}, {"One", Single}},
         {"One"},
         {"One", "OneChild", "TwoManager"},
         "One"},
    };

    auto& scenes = Service<SceneManager>();
    // Filled by the scene builders as they run. A scene loaded twice in a case overwrites its
    // entries, so the check then concerns the newer objects.
    std::map<std::string, Ref<GameObject>> made;
    for (const std::string scene : {"One", "Two", "Three"}) {
        // The name is captured by value, since the loop variable is gone by the time a load runs
        // the builder.
        scenes.Register(scene, [&made, scene] {
            GameObject& root = GameObject::Create(scene);
            made[scene] = root;
            made[scene + "Child"] = root.CreateChild(scene + "Child");
            if (scene == "Two") {
                made["TwoManager"] = GameObject::Create("TwoManager");
                // Survives the single loads that follow, which is why "TwoManager" is alive in
                // cases where scene "Two" is not loaded.
                made["TwoManager"]->KeepAcrossLoads();
            }
        });
    }
    // Kept from before the first load: one itself, one through a child that asked.
    const Ref<GameObject> kept = GameObject::Create("Kept");
    kept->KeepAcrossLoads();
    const Ref<GameObject> holder = GameObject::Create("Holder");
    // The request is made on the child, but the parent has to stay too, which the check at the end
    // of each case confirms.
    holder->CreateChild("KeptChild").KeepAcrossLoads();

    for (const auto& [what, steps, loaded, alive, active] : cases) {
        // Forgets the last case's objects. A "TwoManager" kept from it still exists but is no
        // longer checked.
        made.clear();
        for (const auto& [scene, kind] : steps) {
            if (kind == SetActive) {
                // The call should succeed just when the scene is loaded. The list describes the
                // end of the case, so this works only while no later step unloads a scene that was
                // made active.
                EXPECT_EQ(scenes.SetActiveScene(scene), std::ranges::count(loaded, scene) == 1)
                    << what << ": " << scene;
            } else {
                scenes.LoadAsync(scene,
                                 kind == Single ? LoadSceneMode::Single : LoadSceneMode::Additive);
                RunFrames();
            }
        }
        for (const std::string scene : {"One", "Two", "Three"})
            EXPECT_EQ(scenes.IsLoaded(scene), std::ranges::count(loaded, scene) == 1)
                << what << ": " << scene;
        EXPECT_EQ(scenes.ActiveScene(), active) << what;
        for (const auto& [name, object] : made)
            EXPECT_EQ(bool(object), std::ranges::count(alive, name) == 1) << what << ": " << name;
        EXPECT_TRUE(kept && holder && holder->Find("KeptChild")) << what;
    }
}

TEST_F(Lifecycle, WhatADestroyOrDisableStepDestroysIsFreedOnceInTheSameFrame) {
    /// Destroys its victims in its own steps, and notes when it is freed.
    struct Chained : Tracer {
        // What to destroy from within the step of that name; left unset where the case has no
        // reaction for it.
        Ref<GameObject> onDisable, onDestroy;
        // Counting frees along with the steps shows an object that was torn down twice or never
        // released.
        ~Chained() override { Note("free"); }
        void OnDisable() override {
            // Noted before the victim is destroyed, so that this object's step stands ahead of
            // those it sets off.
            Tracer::OnDisable();
            if (onDisable)
                Destroy(*onDisable);
        }
        void OnDestroy() override {
            Tracer::OnDestroy();
            if (onDestroy)
                Destroy(*onDestroy);
        }
    };
    struct Reaction {
        const char* by;
        const char* step;
        const char* victim;
    };
    const struct {
        const char* what;
        std::vector<std::string> destroyed;
        std::vector<Reaction> reactions;
        // Objects expected to be torn down, with the children that go with a destroyed parent. The
        // rest must stay alive and show no step at all.
        std::vector<std::string> gone;
    } cases[] = {
        {"a destroy step destroys another tree",
         {"other"},
         {{"other", "destroy", "parent"}},
         {"other", "parent", "child"}},
        {"a disable step destroys another tree",
         {"other"},
         {{"other", "disable", "parent"}},
         {"other", "parent", "child"}},
        {"a parent's destroy step destroys its child",
         {"parent"},
         {{"parent", "destroy", "child"}},
         {"parent", "child"}},
        {"a parent's disable step destroys its child",
         {"parent"},
         {{"parent", "disable", "child"}},
         {"parent", "child"}},
        {"a child's destroy step destroys its parent",
         {"child"},
         {{"child", "destroy", "parent"}},
         {"child", "parent"}},
        {"a child's disable step destroys its parent",
         {"child"},
         {{"child", "disable", "parent"}},
         {"child", "parent"}},
        {"a chain of destroy steps, three deep",
         {"other"},
         {{"other", "destroy", "child"}, {"child", "destroy", "parent"}},
         {"other", "child", "parent"}},
        {"a destroy step destroys one destroyed with it",
         {"parent", "other"},
         {{"parent", "destroy", "other"}, {"other", "destroy", "parent"}},
         {"parent", "child", "other"}},
        {"a destroy step destroys its own object",
         {"other"},
         {{"other", "destroy", "other"}},
         {"other"}},
    };
    // Counts how often a part occurs in the trace. No label here is the ending of another, so
    // "child.free " cannot be found within some other object's entry.
    const auto count = [](const std::string& text, const std::string& part) {
        long found = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++found;
        return found;
    };

    for (const auto& [what, destroyed, reactions, gone] : cases) {
        std::map<std::string, Ref<GameObject>> objects;
        objects["parent"] = GameObject::Create("parent");
        objects["child"] = objects["parent"]->CreateChild("child");
        objects["other"] = GameObject::Create("other");
        for (auto& [label, object] : objects)
            object->AddComponent<Chained>().label = label;
        for (const auto& [by, step, victim] : reactions) {
            // The step's name is compared as a string_view, by its text; two plain char pointers
            // would be compared by address.
            auto& chained = objects[by]->Get<Chained>();
            (std::string_view(step) == "disable" ? chained.onDisable : chained.onDestroy) =
                objects[victim];
        }
        RunFrames();
        TakeTrace();

        for (const std::string& label : destroyed)
            Destroy(*objects[label]);
        // One frame has to be enough, even for the chain in which "other" destroys "child" and
        // "child" then destroys "parent".
        RunFrames();
        const std::string steps = TakeTrace();
        for (const auto& [label, object] : objects) {
            // Either 1 or 0, and it serves for each of the three steps: an object that goes is
            // disabled, destroyed and freed exactly once, and one that stays has none of them.
            const long expected = std::ranges::count(gone, label);
            EXPECT_EQ(bool(object), expected == 0) << what << ": " << label;
            for (const char* step : {".disable ", ".destroy ", ".free "})
                EXPECT_EQ(count(steps, label + step), expected)
                    << what << ": " << label << step << "in " << steps;
        }
        // Another frame must find nothing left over to do.
        RunFrames();
        EXPECT_EQ(TakeTrace(), "") << what;

        // Removes the survivors, so that the next case begins in a world without roots.
        for (const auto& [label, object] : objects)
            if (object)
                Destroy(*object);
        RunFrames();
        TakeTrace();
        EXPECT_TRUE(engine->Get<World>().Roots().empty()) << what;
    }
}

TEST_F(Lifecycle, StaticsStartAfreshAfterARelaunch) {
    // Starts at 3, is set to 9, and must read 3 again in the new run, where an ordinary static
    // would still hold 9.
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
    // Turned by 90 degrees about y, the child's offset (0, 0, 2) becomes (2, 0, 0), which puts it
    // at (12, 0, 0). Its revision must change although only the parent was moved.
    parent.transform().SetPose({10, 0, 0}, FromEuler({0, 90, 0}));
    EXPECT_NE(child.transform().Revision(), revision);

    // Passing true keeps the place in the world, so the child stays at (12, 0, 0) and does not
    // fall back to its local offset. Being let go first, it also survives the parent.
    child.SetParent(nullptr, true);
    Destroy(parent);
    RunFrames();
    EXPECT_LT(glm::distance(child.transform().Position(), Vec3(12, 0, 0)), 1e-4f);
}

// The outer raise notes "a", and the nested one notes "a" and "c". The outer one then goes on
// without "b", removed meanwhile, and without the handler added while it ran, which gives "aac".
TEST_F(Lifecycle, HandlersMayChangeTheirEventAndEndWithTheirOwner) {
    Event<int> event;
    GameObject& first = GameObject::Create("First");
    GameObject& second = GameObject::Create("Second");
    std::string calls;
    event.Add(first, [&](int depth) {
        calls += "a";
        event.Remove(second);
        // Only the outer raise adds a handler and raises again, which ends the recursion after one
        // level.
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
    // Both handlers that are left belong to the destroyed object, so nothing more is noted.
    event.Raise(1);
    EXPECT_EQ(calls, "aac");
}

TEST_F(Lifecycle, ADestroyStepMayMoveObjectsIntoAndOutOfTheDoomedTree) {
    struct Swapper : Component {
        Ref<GameObject> in, out;
        void OnDestroy() override {
            // The tree is already disabled at this point. Moving an object in therefore disables
            // it and dooms it too, while moving one out enables it again.
            in->SetParent(&gameObject());
            out->SetParent(nullptr);
        }
    };
    auto& swapper = Spawn<Swapper>();
    // The test holds Refs of its own, because the swapper and its members are gone after the
    // frame.
    const Ref<GameObject> in = swapper.in = Traced("in");
    const Ref<GameObject> out = swapper.out = Traced("out", &swapper.gameObject());
    RunFrames();
    Destroy(swapper.gameObject());
    // Also drops "out.disable ", which Destroy caused at once; that is why the later trace has an
    // enable for "out".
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

    // With a parent scaled to zero, no local position can give the world position asked for. The
    // child must end up at zero and not at an infinite or undefined value, which would outlast the
    // parent's return to full scale.
    parent.transform().SetLocalScale(Vec3(0));
    child.SetPosition({1, 2, 3});
    parent.transform().SetLocalScale(Vec3(1));
    EXPECT_EQ(child.Position(), Vec3(0));
}

} // namespace
