#pragma once

#include "platform/core/Content.h"

#include <fmt/format.h>

/// Checks shared by the readers of content/data. Each throws a ContentError that names the field.
namespace Tables {

template <class Read>
auto List(const Content& json, size_t atLeast, Read read) {
    std::vector<decltype(read(json))> rows;
    for (const Content& row : json.Items())
        rows.push_back(read(row));
    if (rows.size() < atLeast)
        json.Fail(fmt::format("must have at least {} entries", atLeast));
    return rows;
}

/// A list whose ids count up from 0, so that an id is also a position.
template <class Read>
auto NumberedList(const Content& json, size_t atLeast, Read read) {
    int position = 0;
    return List(json, atLeast, [&](const Content& row) {
        if (row["id"].Int() != position)
            row["id"].Fail(fmt::format("must be {}", position));
        ++position;
        return read(row);
    });
}

inline float Between(const Content& json, float min, float max) {
    const float value = json.Float();
    if (value < min || value > max)
        json.Fail(fmt::format("must be from {} to {}", min, max));
    return value;
}

inline int AtLeast(const Content& json, int min) {
    if (json.Int() < min)
        json.Fail(fmt::format("must be at least {}", min));
    return json.Int();
}

} // namespace Tables
