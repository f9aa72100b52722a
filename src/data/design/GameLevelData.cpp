#include "data/design/GameLevelData.h"

#include "data/design/Tables.h"

GameLevelData GameLevelData::Read(const Content& json) {
    const auto levels = [&](const char* kind, int count = kLevelCount) {
        return Tables::NumberedList(json[kind], count, [](const Content& row) {
            return Level{row["id"].Int(), Template::Named(row["level"].String())};
        });
    };
    return {levels("radaLevel"), levels("shipperLevel"),
            levels("megaRampLevel", kMegaRampLevelCount), levels("zigzagLevel"),
            levels("ropeBankLevel")};
}
