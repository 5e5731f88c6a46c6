/*
 * Checks the audio service, which keeps track of music, volume and played effects, and then the
 * mixer beneath it, which decodes the sounds. The service is asked through its own records, so
 * what would be heard is known without listening.
 */
#include "platform/audio/audio.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/audio/mixer.h"
#include "platform/base/error.h"
#include "support/engine_rig.h"

namespace pf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string MUSIC = "audio/music/main.mp3";
const std::string CLICK = "audio/effect/click.mp3";

struct AudioTest : testing::Test, test::EngineRig {
    AudioTest() { engine.files().addSearchPath(packFolder() + "/res"); }
    // An error that a test has not taken itself makes that test fail.
    void TearDown() override { EXPECT_THAT(errors.take(), testing::IsEmpty()); }

    Audio& audio = engine.service<Audio>();
};

TEST_F(AudioTest, PausedMusicStaysPausedAcrossTheBackgroundUntilAnotherStarts) {
    audio.playMusic(MUSIC);
    // A volume below zero is held at 0, and silent music still counts as playing.
    audio.setMusicVolume(-3);
    EXPECT_EQ(audio.musicVolume(), 0);
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.pauseMusic();
    // Returning to the foreground must not resume music that was paused by hand before leaving.
    engine.enterBackground();
    engine.enterForeground();
    EXPECT_FALSE(audio.isMusicPlaying());

    audio.playMusic(audio.musicFile());
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    // Resuming has nothing to act on after a stop, unlike after a pause.
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(AudioTest, EachPlayingOfAnEffectIsStoppedByItsOwnId) {
    audio.playEffect(CLICK);
    // Both plays use the same file, so stopping by name would end the first as well. An id that
    // was not given out is ignored.
    audio.stopEffect(audio.playEffect(CLICK).value());
    audio.stopEffect(SoundId{99});
    ASSERT_EQ(audio.playedEffects().size(), 2U);
    EXPECT_FALSE(audio.playedEffects()[0].stopped);
    EXPECT_TRUE(audio.playedEffects()[1].stopped);
}

TEST_F(AudioTest, TheLatest256EffectsAreRememberedOldestFirstWithTheirFiles) {
    const std::string arrow = "audio/effect/effect_suffer_arrow.mp3";
    // Of 300 plays the first 44 drop out, leaving ids 45 to 300. Multiples of three play the
    // arrow, hence 45 and 300 do and 46 is a click.
    for (int time = 1; time <= 300; ++time) audio.playEffect(time % 3 == 0 ? arrow : CLICK);
    const auto& played = audio.playedEffects();
    ASSERT_EQ(played.size(), 256U);
    EXPECT_EQ(played.front().id, SoundId{45});
    EXPECT_EQ(played.front().file, arrow);
    EXPECT_EQ(played[1].file, CLICK);
    EXPECT_EQ(played.back().id, SoundId{300});
    EXPECT_EQ(played.back().file, arrow);
}

TEST_F(AudioTest, MissingAndBrokenFilesAreReportedWithoutADevice) {
    engine.files().write("cut.mp3", engine.files().require(CLICK).substr(0, 10));
    engine.files().write("text.mp3", std::string(500, 'x'));
    // Each file is reported twice, once as an effect and once as music. Taking the errors empties
    // the log for the next file.
    for (const std::string file : {"none.mp3", "cut.mp3", "text.mp3"}) {
        EXPECT_FALSE(audio.playEffect(file));
        audio.playMusic(file);
        EXPECT_FALSE(audio.isMusicPlaying());
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr(file), HasSubstr(file)));
    }
}

TEST_F(AudioTest, TheMixerDecodesThePacksSoundsAndRefusesNoise) {
    // Without a working driver open() gives null instead of throwing; the dummy driver then stands
    // in for a device.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(Mixer::open(), nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = Mixer::open();
    ASSERT_NE(mixer, nullptr);

    // An effect's file is read when it is decoded, not at every play.
    int reads = 0;
    const auto readClick = [&] {
        ++reads;
        return engine.files().require(CLICK);
    };
    mixer->playEffect(CLICK, readClick, 1);
    mixer->playEffect(CLICK, readClick, 1);
    EXPECT_EQ(reads, 1);
    mixer->playMusic(engine.files().require(MUSIC), true);
    EXPECT_TRUE(mixer->hasMusic());

    // A purge frees what no channel plays, and a paused channel still plays.
    mixer->setPaused(false, true);
    mixer->forgetIdleEffects();
    EXPECT_EQ(mixer->decodedEffects(), 1U);
    // Both plays were given the number 1, so this ends them together and the next purge can free
    // their sound. Playing it again needs a second read.
    mixer->stopEffect(1);
    mixer->forgetIdleEffects();
    EXPECT_EQ(mixer->decodedEffects(), 0U);
    mixer->setPaused(false, false);
    mixer->playEffect(CLICK, readClick, 1);
    EXPECT_EQ(mixer->decodedEffects(), 1U);
    EXPECT_EQ(reads, 2);

    // The data starts like a tagged music file but holds no sound. The failed start also leaves no
    // music behind, although some was playing before.
    const auto noise = [] { return "ID3" + std::string(500, 'x'); };
    EXPECT_THROW(mixer->playEffect("noise", noise, 2), Error);
    EXPECT_THROW(mixer->playMusic(noise(), true), Error);
    EXPECT_FALSE(mixer->hasMusic());
}

}  // namespace
}  // namespace pf
