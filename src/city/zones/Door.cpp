/*
 * Sends the door up when the car enters and down when it leaves, each time with a two-second
 * tween. `isRunning` holds the direction last ordered, so a repeated event does not restart a
 * move, and a door caught halfway turns round from where it is.
 */
#include "city/zones/Door.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace {

// A world height like `moveY`, not a distance: a door closed at 2 rises by 8.
constexpr float kOpenHeight = 10;
constexpr float kTravelSeconds = 2;

/// Takes over from a move that is still under way.
Tween Slide(GameObject& door, float height) {
    Tween::KillAll(door.transform());
    return TweenMoveY(door.transform(), height, kTravelSeconds);
}

} // namespace

void Door::OnPlayerEnter() {
    if (isRunning)
        return;
    isRunning = true;
    Slide(*door, kOpenHeight).SetEase(Ease::OutBack);
}

void Door::OnPlayerExit() {
    if (!isRunning)
        return;
    isRunning = false;
    Slide(*door, moveY);
}

void Door::OnDestroy() {
    if (door)
        Tween::KillAll(door->transform());
}
