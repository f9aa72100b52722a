#pragma once

#include "platform/scene/Component.h"

#include <memory>

struct AudioClip;
struct AudioMixer;

/// How a source sounds. A change is heard at once, also in what is already playing.
struct AudioSettings {
    std::shared_ptr<AudioClip> clip;   ///< Taken by the next `Play`.
    std::shared_ptr<AudioMixer> mixer; ///< None goes straight to the listener.
    float volume = 1;                  ///< 0 to 1.
    float pitch = 1;                   ///< Playing speed; 2 is an octave up.
    bool loop = false;
    bool playOnEnable = false;

    /// Comes from where its object is. Needs a mono clip.
    bool spatial = false;
    float minDistance = 10;  ///< Metres within which a spatial sound is at full volume.
    float maxDistance = 120; ///< Metres at which it has faded to nothing.
};

/// Plays sounds, on real time. They end when it is disabled.
class AudioSource : public Component, public AudioSettings {
public:
    /// Plays `clip` from its start, in place of the one that was playing.
    void Play();
    /// Plays `shot` once, on top of whatever is playing.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);
    /// Ends the clip and the one-shots.
    void Stop();
    /// True while the clip or a one-shot sounds.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
};
