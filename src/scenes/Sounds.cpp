/*
 * Builds the game's audio objects: one player for music, effects and button clicks, and the
 * sources that sit on objects of the world. World sources take their mixer from the `SoundControl`
 * instance at the moment they are added, so that has to exist first if they are to be routed
 * through it. A vehicle gets its loops at zero volume and its one-off sounds as bare clips, all
 * handed to its `VehicleAudio`.
 */
#include "scenes/Sounds.h"

#include "city/sound/BtnSoundController.h"
#include "city/sound/SoundControl.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/UISystem.h"
#include "platform/vehicle/VehicleAudio.h"
#include "platform/vehicle/VehicleController.h"

namespace scenes {
namespace {

constexpr int kEffectSources = 6;

std::shared_ptr<AudioClip> Clip(const std::string& path) {
    return Resources::Load<AudioClip>(path);
}

AudioSource& AddWorldSource(GameObject& object) {
    auto& source = object.AddComponent<AudioSource>();
    source.spatial = true;
    // Looked up once per source: one added while there is no instance is left with its default
    // mixer, and nothing here comes back to it.
    if (SoundControl::Instance)
        source.mixer = SoundControl::Instance->audioMixer;
    return source;
}

AudioSource& AddSilentLoop(GameObject& object, const std::string& path) {
    AudioSource& source = AddWorldSound(object, path, true);
    // The loop is set to play as soon as its object is enabled, so it is unheard until something
    // raises the volume.
    source.volume = 0;
    return source;
}

} // namespace

void CreateSoundControl() {
    const BuildScope scope;
    GameObject& object = GameObject::Create("SoundControl");
    auto& sound = object.AddComponent<SoundControl>();
    sound.music_source = object.AddComponent<AudioSource>();
    sound.music_source->loop = true;
    for (int i = 0; i < kEffectSources; ++i)
        sound.sound_sources.emplace_back(object.AddComponent<AudioSource>());
    sound.audioMixer = std::make_shared<AudioMixer>();

    sound.click = Clip("Sounds/Click");
    sound.claim = Clip("Sounds/Claim");
    sound.levelUp = Clip("Sounds/LevelUp");
    sound.CameraFlash = Clip("Sounds/CameraFlash");
    sound.openCarEngine = Clip("Sounds/EngineStart");
    // Held here, these are never read from disk in the middle of a drive.
    for (const char* name :
         {"Coin", "CountdownTick", "CountdownGo", "Win", "Lose", "Splash", "Glass", "Explosion"})
        sound.mListAudio.push_back(Clip(std::string("Sounds/") + name));

    Service<UISystem>().onControlClicked.Add(object.AddComponent<BtnSoundController>(),
                                             &BtnSoundController::PlaySound);
}

AudioSource& AddWorldSound(GameObject& object, const std::string& path, bool loop) {
    const BuildScope scope;
    AudioSource& source = AddWorldSource(object);
    source.clip = Clip(path);
    source.loop = loop;
    source.playOnEnable = true;
    return source;
}

void AddVehicleSounds(VehicleController& vehicle, float pitch) {
    GameObject& object = vehicle.gameObject();
    auto& audio = object.AddComponent<VehicleAudio>();
    audio.controller = vehicle;
    audio.tuning = VehicleAudioTuning::Read(Resources::Table("tuning/vehicle_audio"));
    // Scales the tuned value and does not replace it: with a `pitch` of 1.25, a table value of 0.8
    // becomes 1.
    audio.tuning.enginePitch *= pitch;

    audio.engineCoasting = AddSilentLoop(object, "Sounds/Engine");
    audio.enginePulling = AddSilentLoop(object, "Sounds/EngineLoad");
    audio.skid = AddSilentLoop(object, "Sounds/Skid");
    audio.nitro = AddSilentLoop(object, "Sounds/Nitro");

    // Unlike the four loops it has no clip of its own, because the one-off sounds are kept beside
    // it as separate clips.
    audio.shots = AddWorldSource(object);
    audio.nitroStart = Clip("Sounds/NitroStart");
    audio.lightImpact = Clip("Sounds/ImpactLight");
    audio.heavyImpact = Clip("Sounds/ImpactHeavy");
}

} // namespace scenes
