#include "platform/ui/builder/Theme.h"

namespace ui {

// These two run while the type scale is initialised, so they read no other global.

TextStyle Outlined(float size, bool italic) {
    TextStyle style = Plain(size);
    style.italic = italic;
    style.outline = 0.085f;
    style.shadow = 0.06f;
    style.outlineColor = Rgb(kInkHex);
    return style;
}

TextStyle Plain(float size) {
    return {.size = size, .minSize = glm::min(size, kMinTextSize)};
}

Asset<Sprite> Art(const std::string& name) {
    return {"ui/" + name};
}

Asset<Sprite> Art(const std::string& family, Hue hue) {
    constexpr const char* kNames[] = {"green", "yellow", "orange", "red",
                                      "blue",  "purple", "navy",   "grey"};
    return Art(family + "_" + kNames[static_cast<int>(hue)]);
}

} // namespace ui
