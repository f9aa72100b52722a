/*
 * Plays music on one source and short effects on a ring of sources taken in turn. `PlayShot` and
 * `PlayAudioClipByIndex` both end in `PlayOnNextSource`, which draws on the queue that `Awake`
 * fills, so `Awake` must have run before them. Music volume is set on its source and effect volume
 * on each play, while the mixer carries the volume of the cars.
 */
#include "city/sound/SoundControl.h"

#include "Base/Singleton.h"
#include "Base/state/GameStateManager.h"
#include "data/PlayerPreb.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Resources.h"
#include "screens/root/UIInstance.h"

namespace {

constexpr const char* kCityMusic = "Sounds/GamePlay";
constexpr const char* kChaseMusic = "Sounds/Police";
constexpr const char* kGarageMusic = "Sounds/Gara";

const char* MusicForNow() {
    // Tested before the mission, so a chase mission still selected outside play gets the garage
    // track.
    if (GameStateManager::CurrentState() != GameState::Play)
        return kGarageMusic;
    const bool chase =
        UIInstance::Instance && UIInstance::Instance->currentMission == MissionType::RopeBank;
    return chase ? kChaseMusic : kCityMusic;
}

} // namespace

void SoundControl::Awake() {
    if (KeepFirstInstance(Instance, *this))
        queue_sources.assign(sound_sources.begin(), sound_sources.end());
}

void SoundControl::OnEnable() {
    UpdateVolume();
    ChangeMusic();
}

// Also lifts a mute set by `OffCarSound`, since it ends by setting the mixer again; `OnEnable`
// does so too.
void SoundControl::UpdateVolume() {
    SetupVolume(PlayerPreb::Music());
    OnCarSound();
}

void SoundControl::OffCarSound() {
    audioMixer->volume = AudioMixer::kMute;
}

void SoundControl::OnCarSound() {
    audioMixer->volume = AudioMixer::ToDecibels(PlayerPreb::Sound());
}

void SoundControl::SetupVolume(float volume) {
    music_source->volume = volume;
}

void SoundControl::ChangeMusic() {
    ChangeSoundLoop(Resources::Load<AudioClip>(MusicForNow()));
}

void SoundControl::PoliceChaseSound() {
    ChangeSoundLoop(Resources::Load<AudioClip>(kChaseMusic));
}

void SoundControl::ChangeSoundLoop(Clip clip) {
    music_source->clip = std::move(clip);
    music_source->Play();
}

void SoundControl::PlayEffect(const std::string& path) {
    if (Instance)
        Instance->PlayShot(Resources::Load<AudioClip>(path));
}

// Reads the player's setting on each play, so a change reaches the next effect without
// `UpdateVolume`.
void SoundControl::PlayShot(Clip clip) {
    PlayOnNextSource(std::move(clip), PlayerPreb::Sound());
}

// Uses `volume` as given; the player's sound setting is not applied here.
void SoundControl::PlayAudioClipByIndex(int idx, float volume) {
    PlayOnNextSource(ClipAt(idx), volume);
}

Ref<AudioSource> SoundControl::LoopAudio(int idx, bool loop, float volume) {
    Clip clip = ClipAt(idx);
    // Checked before the child is made, so a wrong index leaves no idle object behind.
    if (!clip)
        return nullptr;
    auto& source = gameObject().CreateChild("Loop").AddComponent<AudioSource>();
    // Copies just the `AudioSettings` part of the first effect source, so the new one is set up
    // alike. It comes before the lines below so that they have the last word. `at` throws if there
    // are no effect sources.
    static_cast<AudioSettings&>(source) = *sound_sources.at(0);
    source.clip = std::move(clip);
    source.volume = volume;
    source.loop = loop;
    source.Play();
    return source;
}

SoundControl::Clip SoundControl::ClipAt(int index) const {
    if (index >= 0 && index < std::ssize(mListAudio))
        return mListAudio[index];
    Log::Error("There is no audio clip {}", index);
    return nullptr;
}

// Takes the front source and puts it at the back: with sources 1, 2 and 3, the fourth effect lands
// on 1 again. More sources therefore let more effects overlap before one is reused. An empty queue
// throws at `at(0)`, before anything is popped.
void SoundControl::PlayOnNextSource(Clip clip, float volume) {
    const Ref<AudioSource> source = queue_sources.at(0);
    queue_sources.pop_front();
    queue_sources.push_back(source);
    source->volume = volume;
    source->PlayOneShot(std::move(clip));
}
