#pragma once

#include "Base/state/GameState.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

/// Fires an event when the game enters one state.
class GameStateListener : public Component {
public:
    GameState state = GameState::None;
    Event<> onStateChanged;
    bool listeningOnDisable = true;

    void Awake() override;
    void OnEnable() override { isActive = true; }
    void OnDisable() override { isActive = false; }

private:
    bool isActive = false;
};

/// Fires, for each state that the game enters, the first event bound to it.
class GameStateListeners : public Component {
public:
    struct GameStateEvent {
        GameState state = GameState::None;
        Event<> action;

        std::string name() const { return NameOf(state); }
    };

    bool actionOnEnable = false; ///< Also fires the current state's event when enabled.
    std::vector<GameStateEvent> events;

    void Action(GameState gameState);

    void Awake() override;
    void OnEnable() override;
};
