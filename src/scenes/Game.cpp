#include "scenes/Game.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/timeline/CameraBrain.h"
#include "scenes/DataManagers.h"

namespace scenes {

void InstallGame(Engine& engine) {
    auto& scenes = engine.Get<SceneManager>();
    scenes.Register("Boot", [] {
        CreateDataManagers();
        CameraBrain::CreateRig();
    });
    scenes.LoadAsync("Boot");
}

} // namespace scenes
