#pragma once

#include <string>

class GameObject;

/// The levels that are played in the city's streets, each from the entry of "levels/streets" that
/// the end of `path` names.
namespace scenes {

GameObject& BuildRobberLevel(const std::string& path);
GameObject& BuildTaxiLevel(const std::string& path);
GameObject& BuildTimeTrialLevel(const std::string& path);

} // namespace scenes
