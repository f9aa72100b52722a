#pragma once

#include <string>

class GameObject;

/// The levels that bring their own road, each from the baked model at `path`.
namespace scenes {

GameObject& BuildMegaRampLevel(const std::string& path);
GameObject& BuildZigZagLevel(const std::string& path);

} // namespace scenes
