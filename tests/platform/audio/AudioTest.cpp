/*
 * Plays a generated tone through the engine and measures the sound that comes out in memory.
 * Record() drives engine and output in step, Listen() turns a short recording into a level for
 * each ear and a frequency, and the tests compare those figures. Listening itself takes 0.15
 * seconds of playing time, which the tests on a sound's length have to count in. The last tests
 * turn to the WAV files: damaged ones, and the peaks of those shipped.
 */
#include "host/AudioOutput.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Resources.h"
#include "support/EngineTest.h"

#include <fstream>

namespace {

/// Listens to what OpenAL really mixes.
class AudioTest : public EngineTest {
protected:
    struct Heard {
        Vec2 level;   ///< RMS of the left and right ears.
        float hz = 0; ///< By counting zero crossings.
    };

    AudioTest() {
        Wav tone;
        // One cycle takes 100 samples, so 44100 samples a second give 441 Hz, and sampleRate
        // samples last one second.
        for (int i = 0; i < tone.sampleRate; ++i)
            tone.samples.push_back(static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI / 100)));
        source.clip = std::make_shared<AudioClip>(AudioClip{"441 Hz for a second", tone});
    }

    Wav Record(double seconds) {
        Wav wav;
        // Rounding gives whole frames of a sixtieth: 0.05 seconds is 3 frames and 0.1 is 6. The
        // engine runs first so that the output picks up that frame's changes before it is
        // recorded.
        for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
            RunFrames();
            output.Update();
            output.Record(1.0 / 60, wav);
        }
        return wav;
    }

    Heard Listen() {
        Record(0.05); // Changes are faded in.
        const Wav wav = Record(0.1);
        Heard heard;
        // Samples alternate left and right. The loop starts at the second pair because the
        // crossing test looks back one pair.
        for (size_t i = 2; i < wav.samples.size(); i += 2) {
            const Vec2 frame(wav.samples[i], wav.samples[i + 1]);
            heard.level += frame * frame;
            // A rise through zero on the left happens once a cycle and adds 1 / seconds, so 44 of
            // them in 0.1 seconds read as 440 Hz. The reading moves in steps of 10 Hz, hence the
            // tolerance of 15 in the pitch test.
            heard.hz += wav.samples[i - 2] < 0 && frame.x >= 0 ? 1 / wav.Seconds() : 0;
        }
        heard.level = sqrt(heard.level / (wav.samples.size() / 2.0f)) / 32768.0f;
        return heard;
    }

    bool IsSilent() { return length(Listen().level) < 0.001f; }

    host::AudioOutput output{host::AudioOutput::Target::Memory};
    AudioSource& source = Spawn<AudioSource>();
};

TEST_F(AudioTest, SourceMixerAndListenerVolumesMultiply) {
    source.loop = true;
    source.Play();
    const float full = Listen().level.x;
    ASSERT_GT(full, 0.05f);

    source.volume = 0.5f;
    source.mixer = std::make_shared<AudioMixer>(AudioMixer{-6.02f});
    Service<AudioListener>().volume = 0.5f;
    // The mixer's volume is in decibels: -6.02 dB is a factor of 0.5, and 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_NEAR(Listen().level.x / full, 0.125f, 0.005f);

    source.mixer->volume = AudioMixer::kMute;
    EXPECT_TRUE(IsSilent());
}

TEST_F(AudioTest, PitchRaisesAndShortensASound) {
    source.pitch = 2;
    source.Play();
    EXPECT_NEAR(Listen().hz, 882, 15);
    // At double pitch the second-long clip lasts 0.5 seconds, and 0.15 of listening plus 0.4 here
    // passes that.
    Record(0.4);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(IsSilent());
}

TEST_F(AudioTest, PauseHoldsASoundWhereItIs) {
    source.PlayOneShot(source.clip);
    Record(0.5);
    Service<AudioListener>().paused = true;
    Record(2);
    EXPECT_TRUE(IsSilent());

    Service<AudioListener>().paused = false;
    EXPECT_FALSE(IsSilent());
    // 0.5 seconds before the pause, 0.15 of listening and 0.4 here make 1.05, just past the clip's
    // end. A sound that ran on while paused would have been over sooner, and one that restarted
    // would still be heard.
    Record(0.4);
    EXPECT_TRUE(IsSilent());
}

TEST_F(AudioTest, LoopComesFromItsObjectAndEndsWithIt) {
    source.loop = source.spatial = true;
    source.Play();
    // Longer than the clip, so what is heard from here on comes from the loop.
    Record(1.5);
    source.transform().SetPosition(kRight * 30.0f);
    const Vec2 level = Listen().level;
    EXPECT_GT(level.y, 3 * level.x);

    source.transform().SetPosition(kRight * source.maxDistance);
    EXPECT_TRUE(IsSilent());

    // Back within earshot, so that the silence below is due to the destruction and not to the
    // distance.
    source.transform().SetPosition(Vec3(0));
    Destroy(source.gameObject());
    EXPECT_TRUE(IsSilent());
}

TEST_F(AudioTest, MalformedWavIsAContentError) {
    const auto file = dataDir.Path() / "sound.wav";
    source.clip->wav.Write(file);
    ASSERT_EQ(Wav::Read(file).samples, source.clip->wav.samples);

    const std::string whole = ReadFile(file);
    // Byte 22 of a standard WAV header is the low byte of the channel count.
    const std::string noChannels = std::string(whole).replace(22, 1, 1, '\0');
    for (const std::string& bytes :
         {std::string(), whole.substr(0, 30), whole.substr(0, 999), noChannels}) {
        std::ofstream(file, std::ios::binary) << bytes;
        EXPECT_THROW(Wav::Read(file), ContentError) << bytes.size() << " bytes";
    }
}

TEST_F(AudioTest, NoBakedSoundIsSilentOrClips) {
    for (const auto& file : std::filesystem::directory_iterator(Resources::PathOf("Sounds"))) {
        const auto [lowest, highest] = std::ranges::minmax(Wav::Read(file).samples);
        // Negating a 16-bit sample yields an int, so even -32768 has a positive peak.
        const int peak = std::max<int>(-lowest, highest);
        EXPECT_GT(peak, 3000) << file;
        EXPECT_LT(peak, 31000) << file;
    }
}

TEST_F(AudioTest, ASourcePlayedAfterItsDestructionWasAskedForIsSilent) {
    Destroy(source);
    source.Play();
    EXPECT_TRUE(IsSilent());
}

} // namespace
