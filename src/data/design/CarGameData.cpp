/*
 * Reads the car catalogue and checks each value against the range that the garage can show,
 * failing at the offending field. Player cars must match the cars of the game save in number,
 * while robber and police lists may be empty. `FactoryPaints` takes a shorter path through the
 * same checks on count and paint.
 */
#include "data/design/CarGameData.h"

#include "data/design/Tables.h"
#include "data/progress/UserData.h"

namespace {

constexpr std::array kTiers{"C", "B", "A", "S", "S+", "SS"};
constexpr int kMaxStars = 5;

// The most that still fits the garage's bars after five upgrades.
constexpr float kMaxSpeed = 760;
constexpr float kMaxAccel = 950;
constexpr float kMaxHandling = 75;
constexpr float kMaxNitro = 3;

// Shared by `ReadCar` and `FactoryPaints`, so that a new save and the catalogue agree on a car's
// paint.
int ReadPaint(const Content& json) {
    return Tables::AtLeast(json["paint"], 0);
}

/// The player cars, one for each car of the game save.
std::vector<Content> PlayerCars(const Content& json) {
    constexpr size_t kCount = Base::Halvren::UserData::kCarCount;
    std::vector<Content> cars = json["playerCar"].Items();
    if (cars.size() != kCount)
        json["playerCar"].Fail(fmt::format("must have the {} cars of the game save", kCount));
    return cars;
}

CarItemData ReadCar(const Content& json) {
    CarItemData car;
    car.ReadCommon(json, ItemType::Car);
    car.itemObject = Template::Named(json["itemObject"].String());
    car.name = json["name"].String();
    car.tier = json["tier"].String();
    if (std::ranges::find(kTiers, car.tier) == kTiers.end())
        json["tier"].Fail(fmt::format("must be one of: {}", fmt::join(kTiers, " ")));
    car.star = static_cast<int>(Tables::Between(json["star"], 1, kMaxStars));
    // Stored as twice the km/h, so the limit of 760 stands for 380 km/h.
    car.speed = Tables::Between(json["speed"], 1, kMaxSpeed);
    car.accel = Tables::Between(json["accel"], 1, kMaxAccel);
    car.handling = Tables::Between(json["handling"], 1, kMaxHandling);
    // The one stat here that may be 0.
    car.nitro = Tables::Between(json["nitro"], 0, kMaxNitro);
    car.paint = ReadPaint(json);
    return car;
}

} // namespace

CarGameData CarGameData::Read(const Content& json) {
    // Checks the exact number first, because the count given to the list reader is only a minimum.
    const size_t count = PlayerCars(json).size();
    return {Tables::NumberedList(json["playerCar"], count, ReadCar),
            Tables::List(json["robBankCar"], 0, ReadCar),
            Tables::List(json["policeCar"], 0, ReadCar)};
}

// Reads no stats or templates, so the paints can be had without building the catalogue.
std::vector<int> CarGameData::FactoryPaints(const Content& json) {
    std::vector<int> paints;
    for (const Content& car : PlayerCars(json))
        paints.push_back(ReadPaint(car));
    return paints;
}
