#pragma once

#include "platform/storage/KeyValueStore.h"

/// The files behind `Prefs` and `SaveStore`, opened in the engine's data folder on first use.
/// Reach it through `Service`; making it throws StorageError when a file cannot be opened.
struct Stores {
    Stores();

    KeyValueStore prefs;
    KeyValueStore save;
};
