#pragma once

#include "data/Enums.h"
#include "screens/garage/SelectionListener.h"

class Image;

/// A car or a part in a list. The selection bus keeps its marks current.
class ChildOption : public SelectionListener {
public:
    /// A picture slot for each kind of item; brake discs share `rim`.
    Ref<Image> car;
    Ref<Image> tire;
    Ref<Image> skin;
    Ref<Image> rim;
    Ref<Image> color;
    Ref<Image> smoke;
    Ref<GameObject> locked;
    Ref<GameObject> select;          ///< The item is in use.
    Ref<GameObject> outline;         ///< The item is the one looked at. Optional.
    Ref<GameObject> enoughCondition; ///< Its distance has been driven. Optional.
    const BaseItemData* currentItem = nullptr;

    /// `item` belongs to the design data, which outlives the cell.
    void Init(const BaseItemData& item);
    void OnItemChanged(const BaseItemData& item) override;
    void Click();

private:
    Ref<Image> SlotOf(ItemType kind) const;
    void ShowMarks();
};
