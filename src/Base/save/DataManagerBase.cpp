/*
 * Ties the save file to the app's identifier, which `Awake` must set first.
 */
#include "Base/save/DataManagerBase.h"

#include "platform/scene/Engine.h"
#include "platform/storage/Prefs.h"

void DataManagerBase::Reset() {
    Prefs::DeleteAll();
    FileData::Delete(*SAVEFILE);
}

void DataManagerBase::Awake() {
    SAVEFILE = Engine::Current().Config().identifier;
}
