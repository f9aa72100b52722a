/*
 * Gathers a snapshot of the running game into one JSON object. ReadState first sets fields to
 * null, then overwrites those whose source exists. The saved progress goes in before the car on
 * the road, because both supply `hp` and the later one wins. Texts and sounds are always arrays in
 * effect, added last.
 */
#include "playtest/runner/State.h"

#include "Base/state/GameStateManager.h"
#include "city/car/CarHP.h"
#include "data/PlayerPreb.h"
#include "data/progress/UserDataManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/UIQuery.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "screens/root/UIInstance.h"

#include <nlohmann/json.hpp>

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

double Rounded(float value) {
    return std::round(value * 1000.0) / 1000;
}

void AddProgress(Json& state, const UserDataManager& progress) {
    // This is the car selected in the saved progress, so `car` can be filled while no vehicle is
    // on the road, and `hp` then comes from the save.
    const int car = progress.GetCurrentItemUserUse(ItemType::Car);
    state["coins"] = progress.GetUserCoin();
    state["gems"] = progress.GetUserGem();
    state["km"] = Rounded(progress.GetUserKm());
    state["car"] = car;
    state["hp"] = progress.GetCarHp(car);
}

void AddCar(Json& state, const VehicleController& car) {
    const Vec3 position = car.transform().Position();
    // A car without this component leaves the `hp` from the save in place.
    if (const auto* health = car.gameObject().GetComponentInChildren<CarHP>())
        state["hp"] = health->hp; // The save hears of it only when the car goes.
    state["speed"] = Rounded(car.Speed());
    // Three numbers in braces become a JSON array in the order x, y, z.
    state["position"] = {Rounded(position.x), Rounded(position.y), Rounded(position.z)};
}

Json AudibleSounds() {
    Json sounds = Json::array();
    for (const Voice& voice : Service<AudioSystem>().Voices()) {
        // Voices at or below a gain of 0.01 count as silent. A clip playing on two audible voices
        // is listed twice.
        if (voice.Gain() > 0.01f)
            sounds.push_back(voice.clip->path);
    }
    return sounds;
}

} // namespace

Json ReadState() {
    Json state;
    // The JSON type keeps insertion order, so this loop fixes the order of the fields as well as
    // their presence. Later assignments fill them in place, and output has the same layout with or
    // without a car.
    for (const char* field : {"scene", "gameState", "mission", "timeScale", "coins", "gems", "km",
                              "car", "hp", "speed", "position", "wanted"})
        state[field] = nullptr;

    state["scene"] = Service<SceneManager>().ActiveScene();
    state["gameState"] = NameOf(GameStateManager::CurrentState());
    state["timeScale"] = Rounded(Time::Scale());
    state["wanted"] = PlayerPreb::WantedStars();
    // Without a UIInstance the mission stays null.
    if (UIInstance::Instance)
        state["mission"] = NameOf(UIInstance::Instance->currentMission);
    if (UserDataManager::Instance)
        AddProgress(state, *UserDataManager::Instance);
    // Has to follow AddProgress, or the saved `hp` would replace the live one.
    if (const auto& car = Service<VehicleRegistry>().activePlayerVehicle)
        AddCar(state, *car);
    state["texts"] = UIQuery::VisibleTexts();
    state["sounds"] = AudibleSounds();
    return state;
}

} // namespace playtest
