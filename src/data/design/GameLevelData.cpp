/*
 * Reads the five level lists with one shared reader.
 */
#include "data/design/GameLevelData.h"

#include "data/design/Tables.h"

GameLevelData GameLevelData::Read(const Content& json) {
    const auto levels = [&](const char* kind) {
        // An empty list is refused, since a kind starts over after its last level.
        return Tables::NumberedList(json[kind], 1, [](const Content& row) {
            return Level{row["id"].Int(), Template::Named(row["level"].String())};
        });
    };
    // Must follow the member order: the lists share a type, so a swap would still compile.
    return {levels("radaLevel"), levels("shipperLevel"), levels("megaRampLevel"),
            levels("zigzagLevel"), levels("ropeBankLevel")};
}
