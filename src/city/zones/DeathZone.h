#pragma once

#include "city/zones/PlayerZone.h"

/// Water or a fall: loses the mission, or sends a free driver back to the last garage. It may be a
/// trigger or a solid.
class DeathZone : public PlayerZone {
public:
    void Impact();

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnPlayerEnter() override { Impact(); }
};
