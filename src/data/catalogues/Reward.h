/*
 * Holds what a reward pays and in which currency, and names the fields it is stored under.
 */
#pragma once

#include "Base/CurrencyType.h"
#include "Base/utilities/StringExtend.h"
#include "platform/scene/Resources.h"
#include "platform/storage/Record.h"

struct Sprite;

struct RewardData {
    std::string name;
    bool isClaimed = false;

    // Follows the name, so renaming a reward changes its id.
    std::string id() const { return StringExtend::ToSnakeCase(name); }
};

/// What a stage mission or a levelled achievement pays.
struct Reward : RewardData {
    // Declared because the constructor below suppresses the implicit one; it gives 1000 in soft
    // currency.
    Reward() = default;
    Reward(CurrencyType currency, float amount) : type(currency), value(amount) {}

    Asset<Sprite> thumbnail;
    CurrencyType type = CurrencyType::Soft;
    float value = 1000;

    static constexpr auto kTypeName = "Reward";
    void Fields(RecordView& fields) {
        fields("name", name);
        fields("isClaimed", isClaimed);
        fields("thumbnail", thumbnail.path);
        fields("type", type);
        fields("value", value);
    }
};
