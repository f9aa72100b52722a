#pragma once

#include "Base/catalogue/Selection.h"
#include "data/catalogues/ItemResources.h"
#include "data/catalogues/VehicleData.h"
#include "platform/scene/Event.h"
#include "platform/scene/PerRun.h"

class PaintBase;
class WheelBase;

/// A vehicle of the framework's catalogue, with its four upgrades and three parts by name.
class VehicleBase : public VehicleData {
public:
    static inline PerRun<Event<UpgradeItem*>> OnUpgradeChanged;

    std::shared_ptr<Sprite> thumbnail() { return ItemResources::Thumbnail(id, _thumbnail); }
    Template objectTemplate() const { return ItemResources::ObjectTemplate(id); }

    /// A missing one is logged and null, and its value is 0.
    UpgradeItem* topSpeed() { return Expected(_topSpeed, "top_speed"); }
    UpgradeItem* acceleration() { return Expected(_acceleration, "acceleration"); }
    UpgradeItem* handling() { return Expected(_handling, "handling"); }
    UpgradeItem* nitro() { return Expected(_nitro, "nitro"); }
    float topSpeedValue() { return ValueOf(topSpeed()); }
    float accelerationValue() { return ValueOf(acceleration()); }
    float handlingValue() { return ValueOf(handling()); }
    float nitroValue() { return ValueOf(nitro()); }
    UpgradeItem* GetUpgrade(const std::string& upgradeId);

    /// Both totals are 1 for a vehicle without upgrades.
    int totalUpgradeLevel();
    int totalMaxUpgradeLevel();
    bool isUpgradeMax() { return totalUpgradeLevel() >= totalMaxUpgradeLevel(); }
    static void SetUpgradeChanged(UpgradeItem* item) { OnUpgradeChanged->Raise(item); }

    /// The part that was set, else the one in `specialList`, else null.
    SpecialItem* wheel() { return Part(_wheel, "wheel"); }
    void SetWheel(const SpecialItem& part) { _wheel = part; }
    SpecialItem* paint() { return Part(_paint, "paint"); }
    void SetPaint(const SpecialItem& part) { _paint = part; }
    SpecialItem* glass() { return Part(_glass, "glass"); }
    void SetGlass(const SpecialItem& part) { _glass = part; }

    /// Its part in the data manager's catalogue. An owned vehicle's part becomes owned.
    WheelBase* wheelTemplate();
    PaintBase* paintTemplate();

    /// Hands its wheel and paint to the listeners on `model`.
    void SetOptionsChanged(GameObject& model);
    static void SetListener(GameObject& model, bool isListener);

    static constexpr auto kTypeName = "VehicleBase";

private:
    static float ValueOf(const UpgradeItem* item) { return item ? item->currentValue() : 0; }
    UpgradeItem* Expected(Selection& cached, const std::string& upgradeId);
    SpecialItem* Part(SpecialItem& chosen, const std::string& slot);

    std::shared_ptr<Sprite> _thumbnail;
    Selection _topSpeed;
    Selection _acceleration;
    Selection _handling;
    Selection _nitro;
    SpecialItem _wheel;
    SpecialItem _paint;
    SpecialItem _glass;
};
