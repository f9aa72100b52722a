#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"
#include "platform/scene/Engine.h"

/// One clip being played.
struct Voice {
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    bool oneShot = false;
    float volumeScale = 1;
    uint64_t id = 0; ///< Never used twice in a run.
    long startFrame = 0;
    double seconds = 0; ///< How much of the clip has been played.

    bool Loops() const { return !oneShot && source->loop; }
    /// From 0 to 1, after the source, its mixer, the distance and the listener.
    float Gain() const;
    /// Where it is in the listener's own space; zero unless it is spatial.
    Vec3 Offset() const;
};

/// Knows what is playing, with or without a sound device. The host makes its voices heard.
class AudioSystem : public System {
public:
    const std::vector<Voice>& Voices() const { return m_voices; }

    /// Does nothing without a clip, or when the source is switched off.
    void Start(Voice voice);
    void Stop(const AudioSource& source);

    void Step(Phase phase) override;

private:
    std::vector<Voice> m_voices;
    uint64_t m_lastId = 0;
};
