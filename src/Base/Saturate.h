#pragma once

#include <algorithm>
#include <climits>

/// The nearest int, so that an amount stops at its limit instead of wrapping round. Fractions are
/// dropped.
inline int Saturate(double value) {
    return value >= INT_MIN ? static_cast<int>(std::min<double>(value, INT_MAX)) : INT_MIN;
}

inline int SaturatingAdd(int amount, double change) {
    return Saturate(amount + change);
}
