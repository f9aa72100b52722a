#pragma once

#include "Base/catalogue/ItemDatas.h"
#include "data/catalogues/ItemResources.h"
#include "platform/scene/Resources.h"

class Material;

/// The framework's catalogues of wheels, paints and characters.

/// An item with a picture and an object, both found by its id.
class ItemBase : public ItemData {
public:
    std::shared_ptr<Sprite> thumbnail() { return ItemResources::Thumbnail(id, _thumbnail); }
    Template objectTemplate() const { return ItemResources::ObjectTemplate(id); }

private:
    std::shared_ptr<Sprite> _thumbnail;
};

class WheelBase : public ItemBase {
public:
    static constexpr auto kTypeName = "WheelBase";
};

class WheelDatas : public ItemDatas<WheelBase> {
public:
    int priceBase = 250;

    WheelDatas Clone() const { return *this; }
    /// Ids are authored, so there is nothing to derive.
    void UpdateIdByTemplate() {}
    /// Prices every wheel by its position.
    void ForceData();
};

class PaintBase : public ItemBase {
public:
    Color color = kWhite;
    Asset<Material> material;

    static constexpr auto kTypeName = "PaintBase";
};

class PaintDatas : public ItemDatas<PaintBase> {
public:
    int priceBase = 100;

    PaintDatas Clone() const { return *this; }
    void ResetData() override;
    /// Names every paint after its thumbnail.
    void UpdateByMaterial();
    /// Prices every paint by its position.
    void ForceData();
};

class CharacterData : public ItemData {
public:
    static constexpr auto kTypeName = "CharacterData";
};

class CharacterDatas : public ItemDatas<CharacterData> {
public:
    CharacterDatas Clone() const { return *this; }
};

/// How a generated price is paid: the last 15 % of a catalogue by level, every third of the rest
/// by ads, and the others in soft currency.
CurrencyType CurrencyAt(size_t position, size_t count);
