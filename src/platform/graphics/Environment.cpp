/*
 * Builds an environment from its entry in the tuning table, then rejects values that the shadow
 * and haze settings cannot work with.
 */
#include "platform/graphics/Environment.h"

#include "platform/scene/Resources.h"

Environment Environment::Named(const std::string& name) {
    const Content entry = Resources::Table("tuning/environments")[name];
    Environment environment{
        .toSun = NormalizeOr(entry["toSun"].AsVec3(), kUp),
        .sunLight = entry["sunLight"].AsColor(),
        .skyLight = entry["skyLight"].AsColor(),
        .groundLight = entry["groundLight"].AsColor(),
        .zenith = entry["zenith"].AsColor(),
        .horizon = entry["horizon"].AsColor(),
        .groundReflection = entry["groundReflection"].AsColor(),
        .hazeStart = entry["hazeStart"].Float(),
        .hazeEnd = entry["hazeEnd"].Float(),
        .shadowSpan = entry["shadowSpan"].Float(),
        .clouds = entry["clouds"].Or(0.0f),
        .softboxes = entry["softboxes"].Or(0.0f),
        .closeUp = entry["closeUp"].Or(false),
    };
    // The vector has unit length, so y is the sine of the sun's height and 0.2 is about 11.5
    // degrees. Frame::ShadowPoint divides by y; at this limit a shadow reaches about 4.9 times the
    // height of its caster.
    if (environment.toSun.y < 0.2f)
        entry["toSun"].Fail("the sun is too low to cast shadows");
    if (environment.hazeEnd <= environment.hazeStart)
        entry["hazeEnd"].Fail("must lie beyond hazeStart");
    if (environment.shadowSpan <= 0)
        entry["shadowSpan"].Fail("must be above 0");
    return environment;
}
