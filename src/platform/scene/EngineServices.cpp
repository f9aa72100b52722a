#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/graphics/Graphics.h"
#include "platform/physics/backend/PhysicsWorld.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Dispatcher.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Input.h"
#include "platform/scene/PrivateServices.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/storage/Stores.h"
#include "platform/timeline/CameraBrain.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/draw/Atlas.h"
#include "platform/ui/text/FontLibrary.h"
#include "platform/vehicle/DrivingControls.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace {

template <class T>
void Make(Engine& engine) {
    engine.Provide<T>(std::make_unique<T>());
}

} // namespace

void Engine::ProvideOwnServices() {
    // The frame loop's own come first, so that they go last: the others use them as they go down.
    auto clock = std::make_unique<Clock>();
    clock->random = RandomStream(m_config.seed);
    Provide<Clock>(std::move(clock));
    Make<World>(*this);
    Make<SceneManager>(*this);
    Make<Scheduler>(*this);
    Make<Dispatcher>(*this);

    // What the host fills in, the assets and the saves, and the templates that scenes build from.
    Make<Input>(*this);
    Make<Screen>(*this);
    Resources::ProvideCache(*this);
    Make<Stores>(*this);
    Make<TemplateLibrary>(*this);

    // The rooms in the order of a frame: touches, physics and driving, tweens, cameras, sound and
    // then drawing.
    Make<UISystem>(*this);
    Make<PhysicsWorld>(*this);
    Make<VehicleRegistry>(*this);
    Make<DrivingControls>(*this);
    ProvideTweenPlayer(*this);
    ProvideTransformOffsets(*this);
    Make<CameraDirector>(*this);
    Make<AudioListener>(*this);
    Make<AudioSystem>(*this);
    Make<Graphics>(*this);
    Make<Atlas>(*this);
    Make<FontLibrary>(*this);
    ProvideSpriteSheet(*this);
    ProvideMiniMapMarkers(*this);
}
