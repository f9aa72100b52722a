/*
 * Keeps the current and previous state on one instance and sends each transition through
 * `SetCurrentState`, which ignores a state that already holds and announces any other. `Enter` is
 * the path for transitions with data, which it stores first so that handlers receive it.
 */
#include "Base/state/GameStateManager.h"

#include "Base/Singleton.h"
#include "platform/core/Log.h"

void GameStateManager::Awake() {
    KeepFirstInstance(instance, *this);
}

GameState GameStateManager::CurrentState() {
    return instance ? instance->current : GameState::None;
}

GameState GameStateManager::Last() {
    return instance ? instance->last : GameState::None;
}

void GameStateManager::SetCurrentState(GameState state) {
    if (!instance || state == instance->current)
        return;
    // Both fields change before the event is raised, so a handler that reads `CurrentState` or
    // `Last` sees the finished transition.
    instance->last = std::exchange(instance->current, state);
    Log::Info("StateChanged: {} --> {}", NameOf(instance->last), NameOf(state));
    // A copy, because a handler may start another transition before the rest have heard this one.
    const std::any announced = instance->data;
    OnGameStateChanged->Raise(state, instance->last, announced);
}

void GameStateManager::Main(bool force, std::any data) {
    // When `Main` already holds, handlers hear `Main` to `None` with the previous transition's
    // data, then `None` to `Main` with the new data, since only `Enter` stores it.
    if (force)
        SetCurrentState(GameState::None);
    Enter(GameState::Main, data);
}

void GameStateManager::Revice(bool isCheckpoint, std::any data) {
    Enter(isCheckpoint ? GameState::ReviceCheckPoint : GameState::ReviceContinue, data);
}

void GameStateManager::Enter(GameState state, const std::any& data) {
    if (!instance)
        throw std::logic_error(fmt::format("GameStateManager could not find the GameStateManager "
                                           "object. Add the object template \"{}\" to the scene.",
                                           kTemplateName));
    instance->data = data;
    SetCurrentState(state);
}
