/*
 * Holds a list of items and settles which one is current. The choice is kept twice: as a position
 * in `_current`, and as `isSelected` flags that go into the save. `current()` brings the two
 * together, and the lookups that fall back on it run it as well. Progress leaves through
 * `saveList` and returns through `UpdateFromSaveData`, matched by id. Adding or removing items in
 * `list` can invalidate pointers handed out earlier.
 */
#pragma once

#include "Base/Find.h"
#include "Base/catalogue/ItemData.h"
#include "Base/catalogue/Selection.h"
#include "Base/utilities/StringExtend.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Event.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Time.h"

/// A catalogue of one type of item, of which one is current. The pointers that it hands out point
/// into `list`; null is "none".
template <std::derived_from<ItemData> T>
class ItemDatas {
public:
    using DataChangedDelegate = typename Event<T*>::Handler;

    /// Raised with the new current item. Shared by all catalogues of this item type.
    static inline PerRun<Event<T*>> OnChanged;

    std::vector<T> list;

    virtual ~ItemDatas() = default;

    /// Reading it marks it owned and selected.
    T* current() {
        // A remembered position wins over the flags, which decide when there is none, as in a
        // fresh copy. Items without a name are passed over, except that the front of the list is
        // taken even unnamed. An empty list gives null and clears the position.
        T* item = _current.In(list);
        if (!IsNamed(item))
            item = FindFirst(list, [](const T& i) { return i.isSelected && i.isOwner; });
        if (!IsNamed(item))
            item = FindFirst(list, [](const T& i) { return i.isOwner; });
        if (!IsNamed(item))
            item = FirstOf(list);
        if (item)
            item->isOwner = item->isSelected = true;
        return _current.Select(list, item);
    }

    void SetCurrent(T* item) {
        // Looks at the position alone, because `current()` would mark an item as owned and
        // selected.
        T* previous = _current.In(list);
        if (item == previous)
            return;
        // Throws for an item of another list, so it runs before any flag is changed.
        _current.Select(list, item);
        if (previous)
            previous->isSelected = false;
        if (!item)
            return;
        item->isSelected = true;
        Log::Info("{} Current OnChanged {}", T::kTypeName, item->id);
        // Handlers run last and so find the flags and the position already updated. Choosing none,
        // or the same item again, raises nothing.
        OnChanged->Raise(item);
    }

    void SetChanged(T* data) { OnChanged->Raise(data); }

    /// The first item with the highest count.
    T* favorite() {
        return list.empty() ? nullptr : &*std::ranges::max_element(list, {}, &T::count);
    }

    /// These three fall back on the current item.
    T* GetById(const std::string& id) { return OrCurrent(FindById(list, id)); }
    T* GetByname(const std::string& name) { return OrCurrent(FindByName(name)); }
    /// A random other item with that unlock state; without `itemData`, the first such item.
    T* GetDiffirentBy(const ItemData* itemData, bool isUnlocked) {
        return OrCurrent(Pick(itemData != nullptr, [&](const T& item) {
            return item.isUnlocked == isUnlocked && (!itemData || item.id != itemData->id);
        }));
    }

    bool TryGetById(const std::string& id, T*& item) { return (item = FindById(list, id)); }
    T* FindByName(const std::string& name) {
        return FindFirst(list, [&](const T& item) { return item.name == name; });
    }

    /// In random order.
    std::vector<T*> GetAllDiffirentBy(const ItemData& itemData) {
        std::vector<T*> others = Matching([&](const T& item) { return item.id != itemData.id; });
        // Shuffles from the back: with three items, the last place swaps with one of 0 to 2, then
        // the middle one with 0 or 1. This needs `Range` to leave out its upper bound.
        for (int left = static_cast<int>(others.size()); left > 1; --left)
            std::swap(others[left - 1], others[Random::Range(0, left)]);
        return others;
    }

    /// These give the first match, or any with equal chance. `Soft` stands for every unlock type.
    T* GetNotUnlocked(bool random) { return GetNotUnlockedBy(CurrencyType::Soft, random); }
    T* GetNotUnlockedBy(CurrencyType unlockType, bool random) {
        return PickBy(unlockType, &ItemData::isUnlocked, false, random);
    }
    T* GetUnlockedBy(CurrencyType unlockType, bool random) {
        return PickBy(unlockType, &ItemData::isUnlocked, true, random);
    }
    T* GetOwnerBy(CurrencyType unlockType, bool random) {
        return PickBy(unlockType, &ItemData::isOwner, true, random);
    }

    // Items without progress are left out, so loading does not touch their flags. A record holds
    // just the id and the saved flags; its name and prices are plain defaults.
    std::vector<ItemData> saveList() const {
        std::vector<ItemData> saved;
        for (const T& item : list)
            if (item.HasProgress())
                saved.emplace_back().CopySavedFlags(item);
        return saved;
    }

    // A record whose id is not in the list is dropped. `current()` comes last so that it can
    // choose by the loaded flags.
    void UpdateFromSaveData(const std::vector<ItemData>& saved) {
        for (const ItemData& record : saved)
            if (T* item = FindById(list, record.id))
                item->CopySavedFlags(record);
        current();
    }

    void UnlockAll() {
        for (T& item : list)
            item.UnlockAndOwn();
    }

    // Saved records and trial preferences are found by id, so a renamed item loses its link to
    // both once this has run.
    virtual void UpdateIdByName() {
        for (T& item : list)
            item.id = Strings::Trim(StringExtend::ToSnakeCase(item.name, " -"));
    }

    virtual void UpdateIndex() {
        for (int index = 0; T & item : list)
            item.index = index++;
    }

    virtual void ResetData() {
        for (T& item : list) {
            item.count = item.isOwnerPay = 0;
            item.isUnlocked = item.isOwner = item.isSelected = false;
        }
    }

private:
    /// A copy of a catalogue starts with no current item.
    struct FreshSelection : Selection {
        FreshSelection() = default;
        // The flags are copied along with the list, so `current()` can still find the selected
        // item by them.
        FreshSelection(const FreshSelection&) : Selection() {}
        // Deleting this also rules out assigning one catalogue to another.
        FreshSelection& operator=(const FreshSelection&) = delete;
    };

    static bool IsNamed(const T* item) { return item && !item->name.empty(); }

    T* OrCurrent(T* found) {
        // Runs even when `found` is set, so each such lookup also marks the current item as owned
        // and selected.
        T* fallback = current();
        return found ? found : fallback;
    }

    std::vector<T*> Matching(auto matches) {
        std::vector<T*> found;
        for (T& item : list)
            if (matches(item))
                found.push_back(&item);
        return found;
    }

    T* Pick(bool random, auto matches) {
        const std::vector<T*> found = Matching(matches);
        if (found.empty())
            return nullptr;
        return found[random ? Random::Range(0, static_cast<int>(found.size())) : 0];
    }

    // As `Soft` matches everything, items whose unlock type is `Soft` cannot be asked for on their
    // own.
    T* PickBy(CurrencyType unlockType, bool ItemData::*flag, bool wanted, bool random) {
        return Pick(random, [&](const T& item) {
            return item.*flag == wanted &&
                   (unlockType == CurrencyType::Soft || item.unlock == unlockType);
        });
    }

    FreshSelection _current;
};
