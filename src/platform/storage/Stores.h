#pragma once

#include "platform/storage/KeyValueStore.h"

/// The files behind `Prefs` and `SaveStore`, opened in the engine's data folder as the engine
/// starts. Reach it through `Service`; an engine whose files cannot be opened throws StorageError.
struct Stores {
    Stores();

    KeyValueStore prefs;
    KeyValueStore save;
};
