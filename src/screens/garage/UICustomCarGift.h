#pragma once

#include "data/Enums.h"
#include "platform/scene/Template.h"
#include "screens/garage/SelectionListener.h"

class Text;

/// The gift picker: one free part of each kind for the car in use, and then out into the city.
class UICustomCarGift : public SelectionListener {
public:
    Template childOption;
    Ref<Transform> content;
    Ref<GameObject> btnApply;
    Ref<GameObject> btnPlay;
    Ref<GameObject> mess;
    Ref<Text> txtMess;
    const BaseItemData* currentItemData = nullptr;
    int number = 0; ///< Picks applied since it was opened.

    /// Each car gets the gift once: until it has been given a tyre, which is the first pick.
    static bool IsOnOffer(int carId);

    void Init(ItemType category);
    void OnItemChanged(const BaseItemData& part) override;
    void Click_Apply();
    void Click_Play();

    void OnEnable() override;
};
