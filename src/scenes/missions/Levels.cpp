/*
 * Ties each prefix of a level's path to the function that builds it; the robber, taxi and time
 * trial builders then use the path's last part as their key in "levels/streets".
 */
#include "scenes/missions/Levels.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Template.h"
#include "scenes/missions/StreetLevels.h"
#include "scenes/missions/TrackLevels.h"

namespace scenes {

void RegisterLevels() {
    auto& library = Service<TemplateLibrary>();
    library.Register("levels/ropebank_", BuildRobberLevel);
    library.Register("levels/shipper_", BuildTaxiLevel);
    library.Register("levels/rada_", BuildTimeTrialLevel);
    library.Register("levels/megaramp_", BuildMegaRampLevel);
    library.Register("levels/zigzag_", BuildZigZagLevel);
}

} // namespace scenes
