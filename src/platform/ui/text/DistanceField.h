#pragma once

#include <cstdint>
#include <vector>

/// Turns a picture of coverage (0 to 255, `width` to a row) into one of distance to the outline:
/// 128 on it, 255 at `spread` pixels inside and 0 at `spread` pixels outside.
std::vector<uint8_t> ToDistanceField(const std::vector<uint8_t>& coverage, int width, float spread);
