#pragma once

namespace scenes {

/// Registers the templates "levels/KIND_NN" of all five kinds of mission.
void RegisterLevels();

} // namespace scenes
