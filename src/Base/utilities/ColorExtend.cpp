/*
 * Sets colours on renderers through their materials and formats colours as hexadecimal text. The
 * renderer overloads choose the material and pass it on to the templates in the header.
 */
#include "Base/utilities/ColorExtend.h"

#include "platform/core/Log.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/tween/Tween.h"

namespace ColorExtend {

Color SetColor(MeshRenderer& renderer, Color color) {
    return SetColor(renderer.SharedMaterial(), color);
}

Color SetAlpha(MeshRenderer& renderer, float alpha) {
    return SetAlpha(renderer.OwnMaterial(), alpha);
}

Color DOColor(MeshRenderer& renderer, Gradient gradient, float duration, float from, float to) {
    // `t` is mapped onto the stretch of the gradient between `from` and `to`: from 0.2 to 0.6,
    // halfway samples 0.4.
    Tween::Run(renderer, duration, [=, target = Ref<MeshRenderer>(renderer)](float t) {
        target->OwnMaterial().color = gradient(glm::mix(from, to, t));
    });
    // Applies the first colour now rather than at the tween's first step, and returns it.
    return SetColor(renderer.OwnMaterial(), gradient(from));
}

Color SetAlpha(Color color, float alpha) {
    return WithAlpha(color, alpha < 0 ? 1 : alpha);
}

// A literal without a decimal point lands here: an alpha of 1 means 1/255, almost invisible, not
// opaque.
Color SetAlpha(Color color, int alpha) {
    return SetAlpha(color, static_cast<float>(alpha) / 255);
}

std::string ConverterColor(Color color, int alpha) {
    // Clamping does not remove a NaN, and converting one to an integer is undefined.
    if (glm::any(glm::isnan(color))) {
        Log::Error("RGBConverter: a channel is not a number");
        return "#BE0A00";
    }
    // The colour's own alpha is ignored in favour of the parameter. A channel of 0.5 becomes
    // 127.5, rounds to 128 and prints as "80".
    const glm::ivec3 rgb = glm::round(glm::clamp(Vec3(color), 0.0f, 1.0f) * 255.0f);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", rgb.r, rgb.g, rgb.b, std::clamp(alpha, 0, 255));
}

std::string ConvertStringColor(const std::string& str, Color color) {
    return fmt::format("<color=#{}>{}</color>", ConverterColor(color, 255), str);
}

} // namespace ColorExtend
