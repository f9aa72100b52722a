/*
 * Generates prices for wheels and paints from their place in the list; CurrencyAt picks the
 * currency and PriceParts the amount.
 */
#include "data/catalogues/PartCatalogues.h"

#include "platform/ui/Sprite.h"

namespace {

template <class Part>
void PriceParts(std::vector<Part>& parts, int priceBase) {
    int softPriced = 0;
    int adPriced = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        Part& part = parts[i];
        // With a base of 250 the soft prices run 250, 500, 1000, 1500. The first two ad parts cost
        // 1 and later ones 2. Level parts take the next soft price without raising it.
        part.currencyType = CurrencyAt(i, parts.size());
        if (part.currencyType == CurrencyType::Ad)
            part.price = adPriced++ < 2 ? 1 : 2;
        else
            part.price = priceBase * std::max(1, 2 * softPriced);
        if (part.currencyType == CurrencyType::Soft)
            ++softPriced;
        Log::Info("{} price: {} - {}", part.name, part.price, NameOf(part.currencyType));
    }
}

} // namespace

CurrencyType CurrencyAt(size_t position, size_t count) {
    // The whole-number form of position / count >= 0.85: of 20 parts, positions 17 to 19 are paid
    // by level.
    if (position * 100 >= count * 85)
        return CurrencyType::Level;
    return position % 3 == 0 ? CurrencyType::Ad : CurrencyType::Soft;
}

void WheelDatas::ForceData() {
    PriceParts(list, priceBase);
}

void PaintDatas::ResetData() {
    ItemDatas::ResetData();
    UpdateIndex();
}

void PaintDatas::UpdateByMaterial() {
    for (PaintBase& paint : list)
        if (const auto thumbnail = paint.thumbnail())
            paint.name = thumbnail->name;
}

void PaintDatas::ForceData() {
    PriceParts(list, priceBase);
}
