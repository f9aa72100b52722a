/*
 * Checks which music plays, how loud each sound is and which source plays an effect. Results are
 * read from the audio system's list of voices, where the music comes first and later sounds are
 * added behind it. Most tests build only the sound player on a bare engine; the music test runs
 * the whole game, since the track depends on its state and mission.
 */
#include "city/sound/SoundControl.h"

#include "Base/state/GameStateManager.h"
#include "data/PlayerPreb.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/UISystem.h"
#include "scenes/Sounds.h"
#include "screens/root/UIInstance.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace {

class SoundControlTest : public EngineTest {
protected:
    SoundControlTest() {
        Spawn<GameStateManager>();
        scenes::CreateSoundControl();
    }

    static SoundControl& Sound() { return *SoundControl::Instance; }
    static const std::vector<Voice>& Voices() { return Service<AudioSystem>().Voices(); }
};

class MusicTest : public GameTest {
protected:
    static std::string MusicAfterChange() {
        SoundControl::Instance->ChangeMusic();
        std::string playing;
        for (const Voice& voice : Service<AudioSystem>().Voices()) {
            // Joins the clips of all voices on the music source, so two tracks at once give a
            // longer string and fail the comparison.
            if (voice.source == SoundControl::Instance->music_source)
                playing += voice.clip->path;
        }
        return playing;
    }
};

TEST_F(MusicTest, OneTrackPlaysAndItFollowsTheStateAndTheMission) {
    Play("enter-city");
    EXPECT_EQ(MusicAfterChange(), "Sounds/GamePlay");
    UIInstance::Instance->currentMission = MissionType::RopeBank;
    EXPECT_EQ(MusicAfterChange(), "Sounds/Police");
    // The mission is still set, but the main state takes precedence over it.
    GameStateManager::Main();
    EXPECT_EQ(MusicAfterChange(), "Sounds/Gara");
}

TEST_F(SoundControlTest, StoredVolumesReachTheMusicAndTheMixer) {
    EXPECT_FLOAT_EQ(Voices().at(0).Gain(), 0.4f);
    // The mixer works in decibels, 20 times the base-10 logarithm of the volume: 0.5 gives -6.02.
    // Zero has no logarithm and is pinned to -80. The music's own gain stays linear.
    for (const auto& [volume, decibels] : {std::pair{1.0f, 0.0f}, {0.5f, -6.02f}, {0.0f, -80.0f}}) {
        PlayerPreb::SetSound(volume);
        PlayerPreb::SetMusic(volume);
        Sound().UpdateVolume();
        EXPECT_NEAR(Sound().audioMixer->volume, decibels, 0.01f);
        EXPECT_FLOAT_EQ(Voices().at(0).Gain(), volume);
    }
}

TEST_F(SoundControlTest, HidingTheHudMutesTheWorldButNotTheButtons) {
    PlayerPreb::SetSound(0.5f);
    scenes::AddWorldSound(GameObject::Create("Police"), "Sounds/Siren", true);
    Sound().OffCarSound();
    Service<UISystem>().onControlClicked.Raise();

    // In order: the music, the siren and the click raised after the mute.
    ASSERT_EQ(Voices().size(), 3u);
    EXPECT_EQ(Voices()[1].Gain(), 0);
    EXPECT_EQ(Voices()[2].clip, Sound().click);
    EXPECT_FLOAT_EQ(Voices()[2].Gain(), 0.5f);

    Sound().OnCarSound();
    EXPECT_FLOAT_EQ(Voices()[1].Gain(), 0.5f);
}

TEST_F(SoundControlTest, EffectsTakeTheSourcesInTurn) {
    const auto& pool = Sound().sound_sources;
    // One shot more than there are sources, so the last one wraps round to the first. With the
    // music that makes pool size + 2 voices.
    for (size_t i = 0; i <= pool.size(); ++i) {
        Sound().PlayShot(Sound().claim);
        EXPECT_EQ(Voices().back().source, pool[i % pool.size()]);
    }
    EXPECT_EQ(Voices().size(), pool.size() + 2) << "none cuts another short";
}

TEST_F(SoundControlTest, IndexedClipsPlayAndAWrongIndexDoesNot) {
    const Ref<AudioSource> loop = Sound().LoopAudio(1, true, 0.25f);
    Sound().PlayAudioClipByIndex(0, 0.75f);
    EXPECT_FLOAT_EQ(Voices().back().Gain(), 0.75f);
    Sound().PlayAudioClipByIndex(-1, 1);
    // An index outside the list yields an empty Ref instead of a voice.
    EXPECT_FALSE(Sound().LoopAudio(99, true, 1));

    RunSeconds(5);
    // The single shot has ended by now; the music and the loop remain.
    ASSERT_EQ(Voices().size(), 2u);
    EXPECT_EQ(Voices().back().source, loop);
    EXPECT_EQ(Voices().back().clip, Sound().mListAudio[1]);
}

TEST_F(SoundControlTest, ASecondPlayerRemovesItselfAndTheFirstPlaysOn) {
    const uint64_t music = Voices().at(0).id;
    scenes::CreateSoundControl();
    RunFrames();
    ASSERT_EQ(Voices().size(), 1u);
    // The same id means the music was never restarted.
    EXPECT_EQ(Voices()[0].id, music);
}

} // namespace
