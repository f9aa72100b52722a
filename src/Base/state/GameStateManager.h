#pragma once

#include "Base/state/GameState.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/PerRun.h"

#include <any>

/// Holds the game-flow state for the whole run and announces each change of it. Any state may
/// follow any other.
class GameStateManager : public Component {
public:
    /// Takes the new state, the one before it and the transition's data.
    using StateEvent = Event<GameState, GameState, const std::any&>;
    using StateDelegate = StateEvent::Handler;

    static constexpr auto kTemplateName = "Base/GameStateManager";

    static inline Ref<GameStateManager> instance;
    static inline PerRun<StateEvent> OnGameStateChanged;

    /// These read `None`, and change nothing, while there is no instance.
    static GameState CurrentState();
    static GameState Last();
    static void SetCurrentState(GameState state);
    static void Pause() { SetCurrentState(GameState::Pause); }

    /// These store `data` and then set the state. They throw while there is no instance.
    /// With `force`, `Main` goes through `None`, so that it is announced even when it holds.
    static void Main(bool force = false, std::any data = {});
    static void Load(std::any data = {}) { Enter(GameState::Load, data); }
    static void Init(std::any data = {}) { Enter(GameState::Init, data); }
    static void Ready(std::any data = {}) { Enter(GameState::Ready, data); }
    static void Play(std::any data = {}) { Enter(GameState::Play, data); }
    static void Restart(std::any data = {}) { Enter(GameState::Restart, data); }
    static void Revice(bool isCheckpoint, std::any data = {});
    static void WaitGameOver(std::any data = {}) { Enter(GameState::WaitGameOver, data); }
    static void GameOver(std::any data = {}) { Enter(GameState::GameOver, data); }
    static void WaitComplete(std::any data = {}) { Enter(GameState::WaitComplete, data); }
    static void Complete(std::any data = {}) { Enter(GameState::Complete, data); }
    static void Next(std::any data = {}) { Enter(GameState::Next, data); }
    static void Shop(std::any data = {}) { Enter(GameState::Shop, data); }
    static void Other(std::any data = {}) { Enter(GameState::Other, data); }

    /// For binding to buttons.
    void SetMain(bool force) { Main(force); }
    void SetLoad() { Load(); }
    void SetInit() { Init(); }
    void SetReady(std::any readyData) { Ready(std::move(readyData)); }
    void SetPlay() { Play(); }
    void SetRestart() { Restart(); }
    void SetRevice(bool isCheckpoint) { Revice(isCheckpoint); }
    void SetGameOver() { GameOver(); }
    void SetComplete() { Complete(); }

    void Awake() override;

    std::any data; ///< Of the last transition, even one that changed nothing.

private:
    static void Enter(GameState state, const std::any& data);

    GameState last = GameState::None;
    GameState current = GameState::None;
};
