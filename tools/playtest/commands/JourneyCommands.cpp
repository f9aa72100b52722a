/*
 * Takes the game to a drivable state, into a chosen mission level, or to a mission's offer. The
 * handlers reach into the game's own singletons, which exist only once the matching screens are
 * up, so each checks for the one it needs or taps through menus until it is there. Starting a
 * mission writes the level into the progress before loading the city.
 */
#include "playtest/commands/Command.h"

#include "city/missions/MissionCall.h"
#include "data/progress/UserDataManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "playtest/runner/Prompts.h"
#include "screens/hud/UIGamePlayManager.h"
#include "screens/root/UIInstance.h"
#include "screens/root/UILoading.h"

namespace playtest {
namespace {

/// A first launch shows the HUD for a second before its cut scene starts.
constexpr double kSettleSeconds = 1.5;

// A name that is not in the enumeration becomes 0, and everything below `RopeBank` is refused with
// the list of kinds.
MissionType ReadMissionKind(Arguments& arguments) {
    const auto kind = MissionType{NamesOf(MissionType{}).Value(arguments.Text()).value_or(0)};
    if (kind < MissionType::RopeBank)
        throw Failure("the kinds are RopeBank, Shipper, Rada, MegaRamp and ZigZag");
    return kind;
}

void StartMission(Game& game, Arguments& arguments) {
    const MissionType kind = ReadMissionKind(arguments);
    const int level = arguments.Integer();

    // Without the root UI there is nothing to load a scene with, so the launch screens are passed
    // first.
    if (!UIInstance::Instance)
        TapThroughToDriving(game, kSettleSeconds);
    // Level and kind are set before the load, so that they are in place when the city starts.
    UserDataManager::Instance->SetMissionLevel(kind, level);
    UIInstance::Instance->currentMission = kind;
    UIInstance::Instance->uiLoading->LoadScence(UILoading::kCity);
    game.WaitUntil(kPatience, [] { return !Service<SceneManager>().IsLoading(); });
    TapThroughToDriving(game, 0);
    // The level is read back, and a number other than the one asked for means that it does not
    // exist.
    if (UserDataManager::Instance->GetMissionLevel(kind) != level)
        throw Failure("there is no such level");
}

void OfferMission(Game&, Arguments& arguments) {
    const MissionType kind = ReadMissionKind(arguments);
    if (!UIGamePlayManager::Instance)
        throw Failure("missions are offered only in the city");
    UIGamePlayManager::Instance->missionCall->ShowMission(kind);
}

} // namespace

Commands JourneyCommands() {
    return {
        {"enter-city", "", "taps through whatever is shown until the car can be driven",
         [](Game& game, Arguments&) { TapThroughToDriving(game, kSettleSeconds); }},
        {"mission", "KIND LEVEL", "starts that level, counted from 0, and taps through likewise",
         StartMission},
        {"offer", "KIND", "opens the offer of a mission, as its point in the city does",
         OfferMission},
    };
}

} // namespace playtest
