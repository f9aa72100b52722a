#pragma once

#include "platform/core/Math.h"

#include <string>

/// The light, sky and haze that a camera sees. The presets are in tuning/environments.json.
struct Environment {
    /// "outdoor" or "showroom". Throws ContentError.
    static Environment Named(const std::string& name);

    Vec3 toSun{0, 1, 0}; ///< Unit length, well above the horizon.
    Color sunLight = kWhite;
    Color skyLight = kBlack;    ///< Reaches faces that look up, in shadow too.
    Color groundLight = kBlack; ///< Reaches faces that look down.
    Color zenith = kBlack;
    Color horizon = kBlack;          ///< Also the colour of the haze.
    Color groundReflection = kBlack; ///< What glossy surfaces mirror below the horizon.
    float hazeStart = 0;             ///< Metres.
    float hazeEnd = 1000;            ///< Nothing but haze from here on.
    float shadowSpan = 256;          ///< Metres across the square that has shadows.
    float clouds = 0;                ///< Their opacity; also that of the sun's disc.
    float softboxes = 0;             ///< Strength of the studio lamps that glossy surfaces mirror.
    bool closeUp = false; ///< A small scene, which can afford smooth edges at the default quality.
};
