#pragma once

#include "Base/save/FileData.h"
#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"

/// Names the framework save file after the app, and says when it is loaded and saved.
class DataManagerBase : public Component {
public:
    static inline PerRun<std::string> SAVEFILE{"game"};

    bool loadOnStart = true;
    bool saveOnPause = true;
    bool saveOnQuit = true;

    template <Record T>
    static std::shared_ptr<T> Load() {
        return FileData::Load<T>(*SAVEFILE);
    }

    template <Record T>
    static void Save(T& saveData, const FileData::ErrorCallback& error = {}) {
        FileData::Save(*SAVEFILE, saveData, error);
    }

    /// Deletes the save file and every stored preference of the app. Memory is left as it is.
    static void Reset();

    void Awake() override;
};
