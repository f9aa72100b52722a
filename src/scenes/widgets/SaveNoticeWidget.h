#pragma once

namespace scenes {

/// The notice that saves are failing, over the splash and every scene, for the whole run.
void CreateSaveNotice();

} // namespace scenes
