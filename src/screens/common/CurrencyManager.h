#pragma once

#include "platform/scene/Component.h"

class Text;

/// Shows the player's coins, gems and distance, and counts the first two up or down as they change.
class CurrencyManager : public Component {
public:
    Ref<Text> txtCoins;
    Ref<Text> txtGem;
    Ref<Text> txtKM; ///< Optional.

    void OnCoinChanged(int preCoins, int coins);
    void OnGemChanged(int preGems, int gems);
    void OnKMChanged(int preKm, float km);

    void OnEnable() override;
    void OnDisable() override;
};
