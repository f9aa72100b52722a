#pragma once

#include "platform/scene/Component.h"

#include <deque>
#include <memory>
#include <string>

class AudioSource;
struct AudioClip;
struct AudioMixer;

/// The game's one audio player, kept for the whole run: a music track, short effects, and the
/// volume of the mixer that the cars are heard through.
class SoundControl : public Component {
public:
    using Clip = std::shared_ptr<AudioClip>;

    static inline Ref<SoundControl> Instance;

    Ref<AudioSource> music_source;
    /// Not routed through the mixer, so that popups are heard while the hidden HUD mutes it.
    std::vector<Ref<AudioSource>> sound_sources;
    std::shared_ptr<AudioMixer> audioMixer;
    Clip click;
    Clip claim;
    Clip levelUp;
    Clip CameraFlash;
    Clip openCarEngine;
    std::vector<Clip> mListAudio;

    /// `PlayShot` by asset path, "Sounds/Coin". Silent while there is no instance.
    static void PlayEffect(const std::string& path);

    /// Applies the stored volumes.
    void UpdateVolume();
    void OffCarSound();
    void OnCarSound();
    void SetupVolume(float volume);

    /// Starts the track that suits the game state and the mission, from its beginning.
    void ChangeMusic();
    void PoliceChaseSound();
    void ChangeSoundLoop(Clip clip);
    void ChangeSound() {}

    void PlayShot(Clip clip);
    /// These two take an index into `mListAudio`; a wrong one is logged and plays nothing.
    void PlayAudioClipByIndex(int idx, float volume);
    /// Plays on a new source, which the caller may stop or destroy.
    Ref<AudioSource> LoopAudio(int idx, bool loop, float volume);

    void Awake() override;
    void OnEnable() override;

private:
    Clip ClipAt(int index) const;
    void PlayOnNextSource(Clip clip, float volume);

    std::deque<Ref<AudioSource>> queue_sources;
};
