/*
 * Three texts that identify a player, listed by `Fields` so that they can be stored as a record.
 */
#pragma once

#include "platform/storage/Record.h"

/// Who the player is.
struct PlayerDataBase {
    std::string id;
    std::string name;
    std::string countryCode;

    static constexpr auto kTypeName = "PlayerDataBase";
    void Fields(RecordView& fields) {
        fields("id", id);
        fields("name", name);
        fields("countryCode", countryCode);
    }
};
