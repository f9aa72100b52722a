#pragma once

namespace scenes {

/// Creates the managers that last the whole run: game state, game save, design data and the
/// framework save, which waits for `DataManager::DOLoad`. Throws ContentError for a bad table.
void CreateDataManagers();

} // namespace scenes
