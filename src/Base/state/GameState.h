/*
 * Lists the states of the game flow and their names as text.
 */
#pragma once

#include "platform/storage/EnumNames.h"

/// Where the game is in its flow.
enum class GameState {
    None,
    Main,
    Load,
    Init,
    Ready,
    Play,
    Pause,
    ReviceContinue,
    ReviceCheckPoint,
    WaitGameOver,
    GameOver,
    WaitComplete,
    Complete,
    Restart,
    Next,
    Shop,
    Tutorial,
    Other = 999
};
// The names must follow the order of the enumerators, and `Other` must repeat its number, as it
// breaks the count.
constexpr EnumNames NamesOf(GameState) {
    return {"GameState",
            "None Main Load Init Ready Play Pause ReviceContinue ReviceCheckPoint WaitGameOver "
            "GameOver WaitComplete Complete Restart Next Shop Tutorial Other=999"};
}
