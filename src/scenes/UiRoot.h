#pragma once

namespace scenes {

/// Creates the screens that last for the whole run, with their registry and the event system.
void CreateUiRoot();

} // namespace scenes
