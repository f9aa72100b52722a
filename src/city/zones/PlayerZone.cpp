/*
 * Passes trigger events to the zone's own hooks when they come from the player's car, so derived
 * zones need no test for them.
 */
#include "city/zones/PlayerZone.h"

#include "city/Player.h"

void PlayerZone::OnTriggerEnter(Collider& other) {
    if (Player::Is(other))
        OnPlayerEnter();
}

void PlayerZone::OnTriggerExit(Collider& other) {
    if (Player::Is(other))
        OnPlayerExit();
}
