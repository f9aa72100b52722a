#pragma once

#include "city/zones/PlayerZone.h"

/// Driving in opens the garage; the next drive starts from this entrance's exit.
class GaraInGame : public PlayerZone {
public:
    int id = 0; ///< Index of `SpawManager::garaPos`.

private:
    void OnPlayerEnter() override;
};
