#pragma once

class Engine;

namespace host {

struct WindowOptions;

/// Plays in a window, with sound, on the wall clock, until the engine is asked to quit or fails.
/// It then quits the engine properly, so that the game saves.
void RunMainLoop(Engine& engine, const WindowOptions& options);

} // namespace host
