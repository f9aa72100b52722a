/*
 * Mirrors the engine's voices in OpenAL, with one source for each voice id and one buffer for each
 * clip. Update first frees what has ended, then opens sources for new voices, copies their
 * settings and matches their play state to the pause state. A memory target uses a loopback
 * device, which mixes only when Record asks for samples. A null m_device marks the silent case,
 * which the methods check before they call OpenAL.
 */
#include "host/AudioOutput.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace host {
namespace {

/// A crash on top of engine, tyres and music would otherwise reach full scale.
constexpr float kHeadroom = 0.65f;

constexpr int kRecordingRate = 44100;
// Pairs of a key and a value, closed by 0. A loopback device has no hardware format to follow, and
// this one must match the 16-bit stereo samples that Record makes room for.
constexpr ALCint kRecordingFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_SHORT_SOFT,
                                       ALC_FREQUENCY,
                                       kRecordingRate,
                                       0};

void Apply(const Voice& voice, ALuint source) {
    alSourcef(source, AL_GAIN, voice.Gain());
    // OpenAL cannot play backwards, so a pitch of 0 or below becomes a very slow 0.01.
    alSourcef(source, AL_PITCH, std::max(voice.source->pitch, 0.01f));
    alSourcei(source, AL_LOOPING, voice.Loops());
    // OpenAL's listener stays at the origin, facing -Z with +X on its right.
    const Vec3 offset = voice.Offset();
    // A half turn about the vertical axis: an offset of (2, 0, 5) becomes (-2, 0, -5), which is 5
    // ahead and 2 to the left.
    alSource3f(source, AL_POSITION, -offset.x, offset.y, -offset.z);
    // Something close by surrounds the listener instead of jumping from ear to ear.
    alSourcef(source, AL_SOURCE_RADIUS, voice.source->spatial ? voice.source->minDistance : 0);
}

} // namespace

struct AudioOutput::Device {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{nullptr, alcCloseDevice};
    // Declared after the handle so that it is destroyed first; OpenAL wants a device's contexts
    // gone before the device is closed.
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

AudioOutput::AudioOutput(Target target) : m_device(std::make_unique<Device>()) {
    const bool toMemory = target == Target::Memory;
    auto& [handle, context] = *m_device;
    handle.reset(toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (handle)
        context.reset(alcCreateContext(handle.get(), toMemory ? kRecordingFormat : nullptr));
    // The context is null when either step failed, so one test covers both. The reset also closes
    // a device that opened without getting a context.
    if (!context) {
        Log::Info("There is no sound device; the game runs silent");
        m_device.reset();
        return;
    }
    // Calls that start with al act on the current context, so this has to come before the listener
    // is set up.
    alcMakeContextCurrent(context.get());
    alListenerf(AL_GAIN, kHeadroom);
    alDistanceModel(AL_NONE); // A voice's gain includes its distance.
}

AudioOutput::~AudioOutput() {
    if (!m_device)
        return;
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses.
    for (const auto& [id, source] : m_sources)
        alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : m_buffers)
        alDeleteBuffers(1, &buffer);
    // A context should not be current when it is destroyed, which happens right after this body as
    // m_device goes.
    alcMakeContextCurrent(nullptr);
}

void AudioOutput::Update() {
    if (!m_device)
        return;
    CloseFinished();

    const bool paused = Service<AudioListener>().paused || Engine::Current().IsPaused();
    for (const Voice& voice : Service<AudioSystem>().Voices()) {
        if (!voice.source) // Destroyed at the end of the frame, after the voices were weeded.
            continue;
        if (!m_sources.contains(voice.id))
            m_sources[voice.id] = OpenSource(voice);
        const ALuint source = m_sources[voice.id];
        Apply(voice, source);

        // A stopped source matches neither branch below, so a sound that reached its end does not
        // start over while its voice is still listed. A voice that first appears during a pause
        // stays in AL_INITIAL and starts when the pause ends.
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING)
            alSourcePause(source);
        else if (!paused && (state == AL_INITIAL || state == AL_PAUSED))
            alSourcePlay(source);
    }
}

void AudioOutput::Record(double seconds, Wav& recording) {
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kRecordingRate));
    const size_t start = recording.samples.size();
    recording.channels = 2;
    recording.sampleRate = kRecordingRate;
    // Half a second is 22050 frames and so 44100 samples, two to a frame. The new samples start as
    // zeros, so without a device that stretch is silence.
    recording.samples.resize(start + 2 * frames);
    if (m_device)
        alcRenderSamplesSOFT(m_device->handle.get(), recording.samples.data() + start, frames);
}

unsigned AudioOutput::OpenSource(const Voice& voice) {
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
    // Music is mixed for two ears already.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // A voice may already be under way when its source opens. The remainder keeps a looping one
    // inside its clip: 10 seconds into a 4 second clip starts at 2.
    alSourcef(source, AL_SEC_OFFSET,
              std::fmod(static_cast<float>(voice.seconds), voice.clip->wav.Seconds()));
    return source;
}

unsigned AudioOutput::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    // A new key starts with 0, which OpenAL never gives to a generated buffer, so 0 means not
    // filled yet. The samples are copied into the buffer, and the weak key does not keep the clip
    // loaded.
    ALuint& buffer = m_buffers[clip];
    if (buffer == 0) {
        const Wav& wav = clip->wav;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, wav.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     wav.samples.data(), static_cast<ALsizei>(wav.samples.size() * sizeof(int16_t)),
                     wav.sampleRate);
    }
    return buffer;
}

void AudioOutput::CloseFinished() {
    const std::vector<Voice>& voices = Service<AudioSystem>().Voices();
    std::erase_if(m_sources, [&](const auto& entry) {
        const bool finished = std::ranges::find(voices, entry.first, &Voice::id) == voices.end();
        if (finished)
            alDeleteSources(1, &entry.second);
        return finished;
    });
    // Runs after the sources are gone, so that no finished voice still holds a buffer. Keys are
    // ordered by owner, which keeps the map in order even after a clip has expired.
    std::erase_if(m_buffers, [](const auto& entry) {
        const bool unloaded = entry.first.expired();
        if (unloaded)
            alDeleteBuffers(1, &entry.second);
        return unloaded;
    });
}

} // namespace host
