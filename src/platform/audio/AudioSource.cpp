/*
 * Passes requests to play and stop on to the AudioSystem, whose voices are the sole record of what
 * is playing.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"

#include <algorithm>

void AudioSource::Play() {
    Service<AudioSystem>().Start({.source = this, .clip = clip});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    Service<AudioSystem>().Start(
        {.source = this, .clip = std::move(shot), .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    Service<AudioSystem>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    // Draws no line between the source's own clip and a one-shot: a voice of either kind counts as
    // playing.
    return std::ranges::any_of(Service<AudioSystem>().Voices(),
                               [this](const Voice& voice) { return voice.source == this; });
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}
