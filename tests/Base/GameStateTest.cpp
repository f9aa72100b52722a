/*
 * Follows game state transitions from GameStateManager's static calls to those who listen: plain
 * handlers on OnGameStateChanged, a GameStateListener and a GameStateListeners. The tests collect
 * what was heard as text in the order of arrival, so that order, old state, new state and data are
 * checked together.
 */
#include "Base/state/GameStateListener.h"
#include "Base/state/GameStateManager.h"
#include "support/EngineTest.h"

namespace {

using Lines = std::vector<std::string>;

class GameStateTest : public EngineTest {
protected:
    // Writes each change as "last>current data". The cast throws unless the data is an int, so a
    // test that uses this must pass one with its transitions.
    void Listen(Component& owner) {
        GameStateManager::OnGameStateChanged->Add(
            owner, [this](GameState current, GameState last, const std::any& data) {
                heard.push_back(fmt::format("{}>{} {}", NameOf(last), NameOf(current),
                                            std::any_cast<int>(data)));
            });
    }

    Lines heard;
};

TEST_F(GameStateTest, WithoutAManagerOnlyTransitionsWithDataComplain) {
    // With no manager spawned, Pause is quietly ignored, while Play, which can carry data, throws.
    GameStateManager::Pause();
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);
    EXPECT_THROW(GameStateManager::Play(), std::logic_error);
}

TEST_F(GameStateTest, AnnouncesRealChangesOnly) {
    Listen(Spawn<GameStateManager>());
    const Ref<GameStateManager> second = Spawn<GameStateManager>();
    // Gives the surplus manager a frame to go away; its Ref then tests false.
    RunFrames();
    EXPECT_FALSE(second);

    GameStateManager::Main(false, 1);
    GameStateManager::Main(false, 2);
    GameStateManager::Main(true, 3);
    GameStateManager::Pause();
    GameStateManager::Revice(true, 4);
    GameStateManager::Other(5);

    // Six calls give six lines. The second Main finds Main already current and leads back to None.
    // Pause takes no data, so its line repeats the 3 of the transition before it.
    EXPECT_EQ(heard, (Lines{"None>Main 1", "Main>None 2", "None>Main 3", "Main>Pause 3",
                            "Pause>ReviceCheckPoint 4", "ReviceCheckPoint>Other 5"}));
    EXPECT_EQ(log.Count("StateChanged: ReviceCheckPoint --> Other"), 1);
}

TEST_F(GameStateTest, ANestedTransitionLeavesTheOuterAnnouncementIntact) {
    auto& manager = Spawn<GameStateManager>();
    // Added ahead of the recording handler, so the nested Play is announced in full before the
    // recorder hears of Load. The outer line must still read None, Load and 1, not the values of
    // the nested change.
    GameStateManager::OnGameStateChanged->Add(manager, [](GameState current, auto&&...) {
        if (current == GameState::Load)
            GameStateManager::Play(2);
    });
    Listen(manager);

    GameStateManager::Load(1);
    EXPECT_EQ(heard, (Lines{"Load>Play 2", "None>Load 1"}));
}

TEST_F(GameStateTest, ListenersFireTheirBindings) {
    auto& manager = Spawn<GameStateManager>();
    for (const bool deaf : {false, true}) {
        auto& listener = Spawn<GameStateListener>();
        listener.state = GameState::Play;
        listener.listeningOnDisable = !deaf;
        listener.onStateChanged.Add(manager,
                                    [=, this] { heard.push_back(deaf ? "deaf" : "alert"); });
        // Both listeners are disabled, which leaves listeningOnDisable to decide who hears the
        // change.
        listener.SetEnabled(false);
    }
    auto& bindings = Spawn<GameStateListeners>();
    bindings.events.push_back({GameState::Ready}); // Bound to nothing: fires and logs nothing.
    for (const char* name : {"first", "second"}) {
        bindings.events.push_back({GameState::Play});
        bindings.events.back().action.Add(manager, [=, this] { heard.push_back(name); });
    }

    GameStateManager::Ready();
    GameStateManager::Play();
    // Set after Play was announced, so the second "first" can come just from enabling the
    // component while Play is current. "second" is absent because the first entry for a state
    // wins.
    bindings.actionOnEnable = true;
    bindings.SetEnabled(false);
    bindings.SetEnabled(true);
    EXPECT_EQ(heard, (Lines{"alert", "first", "first"}));
    EXPECT_EQ(log.Count(" Ready Event"), 0);
    EXPECT_EQ(log.Count(" Play Event"), 2);
}

} // namespace
