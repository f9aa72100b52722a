#pragma once

class Engine;

namespace scenes {

/// Registers the game's scenes and templates with a new engine, and asks for the first scene.
void InstallGame(Engine& engine);

} // namespace scenes
