/*
 * Fills the cards from fixed places in the player car list each time the screen is enabled.
 */
#include "screens/garage/UIChooseCar.h"

#include "data/design/GameDataManager.h"
#include "screens/garage/ChildCarChoose.h"

namespace {

// Positions in `playerCar`, not ids, in card order; the list must hold at least eleven cars.
constexpr size_t kOfferedCars[] = {10, 4, 2};

} // namespace

void UIChooseCar::OnEnable() {
    if (!GameDataManager::Instance)
        return;
    const auto& cars = GameDataManager::Instance->carGameData.playerCar;
    for (size_t card = 0; card < std::size(kOfferedCars); ++card)
        childCarChooses.at(card)->Init(cars.at(kOfferedCars[card]));
}
