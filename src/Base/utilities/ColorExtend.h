#pragma once

#include "platform/core/Math.h"

#include <functional>
#include <string>

class MeshRenderer;

/// Colour operations. Each that sets a colour returns it.
namespace ColorExtend {

/// A UI graphic, a sprite renderer or a material.
template <class T>
concept Colored = std::same_as<decltype(T::color), Color>;

/// The colour at each point from 0 to 1.
using Gradient = std::function<Color(float)>;

Color GetColor(const Colored auto& target) {
    return target.color;
}

Color SetColor(Colored auto& target, Color color) {
    return target.color = color;
}

Color SetAlpha(Colored auto& target, float alpha) {
    return target.color = WithAlpha(target.color, alpha);
}

/// Changes the shared material, and so every renderer that uses it.
Color SetColor(MeshRenderer& renderer, Color color);
/// These two change this renderer alone.
Color SetAlpha(MeshRenderer& renderer, float alpha);
Color DOColor(MeshRenderer& renderer, Gradient gradient, float duration, float from, float to);

/// A negative opacity gives an opaque colour. The whole number counts in 255ths.
Color SetAlpha(Color color, float alpha);
Color SetAlpha(Color color, int alpha);

/// "RRGGBBAA".
std::string ConverterColor(Color color, int alpha);
/// `str` inside a rich-text colour tag.
std::string ConvertStringColor(const std::string& str, Color color);

} // namespace ColorExtend
