/*
 * Keeps the list of voices that are playing. A start adds one, a stop takes out those of a source,
 * and the effects phase moves each on by the real time passed and drops the ones that have ended.
 * That phase first copies the pose of the main camera to the listener, from which the gain and the
 * offset of a voice are worked out.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

float Voice::Gain() const {
    // Runs from the far limit to the near one, so nearer is louder. With limits of 10 and 120, a
    // source 65 metres away has a nearness of 0.5 and, squared, a quarter of its volume.
    const float nearness = InverseLerp(source->maxDistance, source->minDistance, length(Offset()));
    const float gain = source->volume * volumeScale * nearness * nearness *
                       (source->mixer ? source->mixer->Gain() : 1);
    return Clamp01(gain) * Clamp01(Service<AudioListener>().volume);
}

Vec3 Voice::Offset() const {
    if (!source->spatial)
        return Vec3(0);
    const auto& listener = Service<AudioListener>();
    return inverse(listener.rotation) * (source->transform().Position() - listener.position);
}

void AudioSystem::Start(Voice voice) {
    if (!voice.oneShot)
        std::erase_if(m_voices,
                      [&](const Voice& old) { return old.source == voice.source && !old.oneShot; });
    // Not `IsActiveAndEnabled`: a neighbour may play it just before its own enable step.
    if (!voice.clip || !voice.source->IsEnabled() ||
        !voice.source->gameObject().IsActiveInHierarchy())
        return;
    // Counted up first, so the first voice gets 1 and 0 is left to voices that were never started.
    voice.id = ++m_lastId;
    voice.startFrame = Time::FrameCount();
    m_voices.push_back(std::move(voice));
}

void AudioSystem::Stop(const AudioSource& source) {
    std::erase_if(m_voices, [&](const Voice& voice) { return voice.source == &source; });
}

void AudioSystem::Step(Phase phase) {
    if (phase != Phase::Effects)
        return;
    auto& listener = Service<AudioListener>();
    if (const Camera* camera = Camera::Main()) {
        listener.position = camera->transform().Position();
        listener.rotation = camera->transform().Rotation();
    }

    for (Voice& voice : m_voices) {
        // This frame's time had passed before a sound that was started in it.
        if (voice.source && !listener.paused && voice.startFrame != Time::FrameCount())
            voice.seconds += Time::RealDelta() * voice.source->pitch;
    }
    // The source is tested first because `Loops` reads through it. The seconds of a looping voice
    // go on past the length of its clip.
    std::erase_if(m_voices, [](const Voice& voice) {
        return !voice.source || (!voice.Loops() && voice.seconds >= voice.clip->wav.Seconds());
    });
}
