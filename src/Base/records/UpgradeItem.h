#pragma once

#include "Base/CurrencyType.h"

class RecordView;

/// How many levels of an upgrade have been bought.
class UpgradeItemSave {
public:
    std::string name;
    std::string id;

    int currentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int level) { _currentLevel = level; }

    static constexpr auto kTypeName = "UpgradeItemSave";
    void Fields(RecordView& fields);

private:
    int _currentLevel = 0;
};

/// An upgrade whose price and value both rise in even steps with its level.
class UpgradeItem : public UpgradeItemSave {
public:
    int maxLevel = 10;
    CurrencyType updateType = CurrencyType::Soft;
    int priceBase = 1000;
    int priceStep = 100;
    float priceScale = 1;
    int pay = 1; ///< The amount per purchase.
    CurrencyType currencyType = CurrencyType::Soft;
    float valueBase = 250; ///< At level 0.
    float valueMax = 270;  ///< At `maxLevel`.
    int rewardPointBase = 50;
    int rewardPoint = 0; ///< Not saved.

    /// Of the next level.
    int price();

    float valueStep() const { return (valueMax - valueBase) / static_cast<float>(maxLevel); }
    float currentValue() const { return ValueAt(static_cast<float>(currentLevel())); }
    float nextValue() const { return ValueAt(static_cast<float>(currentLevel()) + 1); }
    float maxValue() const { return ValueAt(static_cast<float>(maxLevel)); }
    float changedValue() const { return nextValue() - currentValue(); }
    bool isMax() const { return currentLevel() >= maxLevel; }

    static constexpr auto kTypeName = "UpgradeItem";
    void Fields(RecordView& fields);

private:
    float ValueAt(float level) const { return valueBase + valueStep() * level; }

    int _price = 0; ///< The last one worked out.
};
