/*
 * Opens both stores in one folder, which the current engine's configuration names.
 */
#include "platform/storage/Stores.h"

#include "platform/scene/Engine.h"

Stores::Stores()
    : prefs(Engine::Current().Config().dataDir / "prefs.db"),
      save(Engine::Current().Config().dataDir / "save.db") {}
