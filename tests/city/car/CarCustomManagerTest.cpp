/*
 * Checks that a spawned car wears the parts saved for it, that parts merely tried on do not
 * outlive that copy, and that unknown parts are ignored. UnlockItem writes to the save, which a
 * car reads when it is spawned, while CustomCar changes just the car at hand. Look spawns a new
 * copy on each call, and Snapshot makes two states of a car comparable.
 */
#include "city/car/CarCustomManager.h"

#include "city/car/CustomWheel.h"
#include "data/PlayerPreb.h"
#include "data/design/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Texture.h"
#include "support/PlayerCarTest.h"

namespace {

class CarCustomManagerTest : public PlayerCarTest {
protected:
    CarCustomManagerTest() { PlayerPreb::SetFirstTimeTryCar(1); }

    static CarCustomManager& Look(int car) { return SpawnCar(car).Get<CarCustomManager>(); }

    /// Everything of a car that a part can change.
    static auto Snapshot(const CarCustomManager& look) {
        const Material& paint = look.bodyMesh->SharedMaterial();
        // One wheel stands for all of them here; the first test checks each wheel.
        const CustomWheel& wheel = *look.wheels.back();
        // This tuple holds values, not references, so a snapshot keeps the old state when the car
        // changes later.
        return std::tuple(paint.color, paint.useDecal, paint.decalMap, look.smokecolor,
                          wheel.tire->materials, wheel.rim->materials, wheel.rimMesh->mesh,
                          wheel.dishBrake->materials, wheel.brake->materials);
    }

    const GaraCustomData& parts = GameDataManager::Instance->garaCustomData;
};

TEST_F(CarCustomManagerTest, ACarAppearsInThePartsSavedForIt) {
    using enum ItemType;
    // The car comes first: UnlockItem is given no car, and the parts unlocked after car 3 are
    // expected on that car and not on car 4. Each kind has a different id, so a part looked up
    // under the wrong kind would show.
    for (const auto& [kind, id] : {std::pair{Car, 3},
                                   {Tire, 4},
                                   {Rim, 5},
                                   {DishBrake, 6},
                                   {Skin, 7},
                                   {Color, 8},
                                   {Smoke, 9}})
        UserDataManager::Instance->UnlockItem(kind, id);

    const CarCustomManager& look = Look(3);
    const CarCustomManager& other = Look(4);

    // The loop below would pass without checking anything if there were no wheels.
    ASSERT_EQ(look.wheels.size(), 4u);
    for (const Ref<CustomWheel>& wheel : look.wheels) {
        EXPECT_EQ(wheel->tire->materials[0], parts.tire[4].material.Load());
        EXPECT_EQ(wheel->rim->materials[0], parts.rim[5].material.Load());
        EXPECT_EQ(wheel->rimMesh->mesh, parts.rim[5].mesh.Load());
        EXPECT_EQ(wheel->dishBrake->materials[0], parts.dishBrake[6].material.Load());
    }
    // Found by name instead of through bodyMesh, to show that the paint reaches this panel too.
    const Material& bonnet =
        look.gameObject().Require("bonnet").Get<MeshRenderer>().SharedMaterial();
    EXPECT_TRUE(bonnet.useDecal);
    EXPECT_EQ(bonnet.decalMap, parts.skin[7].texture.Load());
    EXPECT_EQ(bonnet.color, parts.color[8].color);
    // Smoke takes its color from the same list as the paint, here entry 9.
    EXPECT_EQ(look.smokecolor, parts.color[9].color);
    // Car 4 must keep its plain look although it was spawned after the painted one.
    EXPECT_FALSE(other.bodyMesh->SharedMaterial().useDecal);
    EXPECT_EQ(other.wheels[0]->rimMesh->mesh, parts.rim[0].mesh.Load());
}

TEST_F(CarCustomManagerTest, WhatWasOnlyTriedOnIsGoneFromTheNextCopy) {
    CarCustomManager& tried = Look(0);
    tried.CustomCar(ItemType::Skin, 3);
    tried.CustomCar(ItemType::Color, 5);
    // If the skin had never been put on, its absence from the next copy would prove nothing.
    ASSERT_TRUE(tried.bodyMesh->SharedMaterial().useDecal);

    const Material& paint = Look(0).bodyMesh->SharedMaterial();

    EXPECT_FALSE(paint.useDecal);
    EXPECT_EQ(paint.color, parts.color[UserDataManager::Instance->GetDefaultColor(0)].color);
}

TEST_F(CarCustomManagerTest, UnknownPartsAndOtherKindsChangeNothing) {
    using enum ItemType;
    CarCustomManager& look = Look(0);
    // Starts from a skin that is not the default, so that an unknown id that reset the car would
    // be noticed.
    look.CustomCar(Skin, 2);
    const auto before = Snapshot(look);

    for (const ItemType kind : {Tire, Rim, DishBrake, Skin, Color, Smoke})
        look.CustomCar(kind, 99);
    // These two kinds have small, ordinary ids, but CustomCar must leave the car as it is for
    // them.
    look.CustomCar(Light, 3);
    look.CustomCar(Brake, 1);

    EXPECT_TRUE(Snapshot(look) == before);
}

TEST_F(CarCustomManagerTest, EveryPartOfTheCatalogueHasALookOfItsOwn) {
    using enum ItemType;
    CarCustomManager& look = Look(0);
    for (const ItemType kind : {Tire, Rim, DishBrake, Skin}) {
        // Starts empty for each kind. Parts of the kinds already done stay on the car, but they do
        // not change during the loop, so any difference comes from the part just fitted.
        std::vector<decltype(Snapshot(look))> seen;
        for (const BaseItemData* part : parts.ItemsOf(kind)) {
            look.CustomCar(kind, part->id);
            EXPECT_EQ(std::ranges::count(seen, Snapshot(look)), 0) << part->itemAvatar.path;
            EXPECT_TRUE(exists(Resources::PathOf(part->itemAvatar.path + ".png")))
                << part->itemAvatar.path;
            seen.push_back(Snapshot(look));
        }
    }
}

} // namespace
