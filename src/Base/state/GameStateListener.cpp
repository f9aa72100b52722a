/*
 * Both components subscribe to the manager's state change in `Awake` and turn a matching state
 * into an event of their own. The first waits for one state, the second searches a list of them.
 */
#include "Base/state/GameStateListener.h"

#include "Base/Find.h"
#include "Base/state/GameStateManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

void GameStateListener::Awake() {
    GameStateManager::OnGameStateChanged->Add(this, [this](GameState current, auto&&...) {
        if ((isActive || listeningOnDisable) && current == state)
            onStateChanged.Raise();
    });
}

void GameStateListeners::Awake() {
    GameStateManager::OnGameStateChanged->Add(this, [this](GameState current, auto&&...) {
        Log::Info("{} {}", gameObject().name, NameOf(current));
        Action(current);
    });
}

void GameStateListeners::OnEnable() {
    if (actionOnEnable)
        Action(GameStateManager::CurrentState());
}

void GameStateListeners::Action(GameState gameState) {
    const auto* entry = FindFirst(events, [&](const auto& e) { return e.state == gameState; });
    // The search stops at the first match, so a later entry for the same state is not tried even
    // when this one has no handlers.
    if (!entry || !entry->action.HasHandlers())
        return;
    Log::Info("{} {} Event", gameObject().name, entry->name());
    entry->action.Raise();
}
