#pragma once

#include <cmath>

/// One volume control over all the sources that are routed through it.
struct AudioMixer {
    static constexpr float kMute = -80; ///< Decibels. Here and below, nothing is heard.

    /// 0 dB for 1; `kMute` for 0.
    static float ToDecibels(float gain) {
        return gain > 0 ? std::fmax(20 * std::log10(gain), kMute) : kMute;
    }

    float Gain() const { return volume > kMute ? std::pow(10.0f, volume / 20) : 0; }

    float volume = 0; ///< Decibels.
};
