#pragma once

#include "platform/storage/Record.h"

/// Names the part that fills one slot of a vehicle.
struct SpecialItem {
    std::string id;           ///< The slot.
    std::string templateName; ///< The part's name in its catalogue.

    static constexpr auto kTypeName = "SpecialItem";
    void Fields(RecordView& fields) {
        fields("id", id);
        fields("templateName", templateName);
    }
};
