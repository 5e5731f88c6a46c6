/*
 * Drives music, effects, voice messages and the phone shell with simulated time and a scripted
 * phone. Volume changes reach the device at once but the cache only after a delay, while recording
 * and voice playback mute the music for a time. Work handed to the phone stays pending until the
 * test calls answer, so the order of step and answer decides what each callback sees.
 */
#include "framework/cache_manager.h"
#include "model/core/audio_manager.h"
#include "model/core/shell_bridges.h"
#include "model/core/speech_plugin.h"
#include "platform/audio/audio.h"
#include "support/model/model_test.h"
#include "support/scripted_phone.h"

namespace {

using fw::SpeechPlugin;
using gm::Common::AudioManager;
using testing::ElementsAre;

struct SoundTest : test::ModelTest {
    // The initializer of phone runs before this body although the member is declared last, so the
    // shell receives a ready object. Sharing it lets a test script the answers and read the calls.
    SoundTest() { shell.phone = phone; }

    static AudioManager& audio() { return AudioManager::getInstance(); }
    static SpeechPlugin& speech() { return SpeechPlugin::getInstance(); }
    static pf::Audio& device() { return pf::Engine::current().service<pf::Audio>(); }
    static auto stored(std::string_view key) { return fw::CacheManager::getInstance().getNoIdData(key); }
    void storeVoice(const std::string& name) {
        // The folder has to exist before the write, which fails without it. ASSERT_TRUE returns
        // from this helper only, so the calling test goes on after a failure.
        speech().createSpeechFolder(name);
        ASSERT_TRUE(
            speech().writeRecordFileBinary(name, runtime().files().require("audio/effect/effect_hero_get.mp3")));
    }

    std::shared_ptr<test::ScriptedPhone> phone = std::make_shared<test::ScriptedPhone>();
};

TEST_F(SoundTest, ABurstOfVolumeChangesIsStoredOnceAndSurvivesARestart) {
    int notices = 0;
    const auto subscription = audio().VolumeChange.observe([&] { ++notices; });
    audio().setMusicVolume(1.5);
    EXPECT_EQ(device().musicVolume(), 1);
    step(0.4);
    audio().setMusicVolume(0.7);
    step(0.5);
    // Nothing is stored yet, 0.9 seconds after the first change and 0.5 after the second. One more
    // second passes, and both changes together have given a single notice.
    EXPECT_FALSE(stored("musicVolume"));
    step(1);
    EXPECT_EQ(notices, 1);

    // A cached value that is no number must not break the start: the effects volume falls back to
    // 1.
    fw::CacheManager::getInstance().setNoIdData("effectvolume", "loud");
    restart();
    EXPECT_EQ(audio().musicVolume(), 0.7);
    EXPECT_EQ(audio().effectsVolume(), 1);
}

TEST_F(SoundTest, RaisingTheVolumeRestartsOnlyMusicThatHasStopped) {
    audio().playMusicWithId("music_pvp");
    audio().setMusicVolume(-0.2);
    audio().setMusicVolume(0.6);
    // Muted music keeps running, so raising the volume again must not start it a second time.
    EXPECT_EQ(device().musicStarts(), 1);
    audio().stopMusic();
    audio().setMusicVolume(0);
    audio().setMusicVolume(0.6);
    EXPECT_EQ(device().musicFile(), "audio/music/pvp.mp3");
}

TEST_F(SoundTest, EffectsPlayOnlyWhenAudible) {
    EXPECT_TRUE(audio().playEffectWithName("effect_hero_get"));
    audio().androidMusicVolume = 0;
    // Either volume at 0 is enough to silence effects, so androidMusicVolume is raised again
    // before the effects volume is tried alone.
    EXPECT_FALSE(audio().playEffectWithName("effect_hero_get"));
    audio().androidMusicVolume = 5;
    audio().setEffectsVolume(0);
    EXPECT_FALSE(audio().playEffectWithName("effect_hero_get"));
}

TEST_F(SoundTest, VoiceFilesLieInHashBucketsAndNowhereElse) {
    player().serverId = "1002";
    EXPECT_EQ(SpeechPlugin::convertToHashFileName("abc").relativePath, "Server1002/463/abc");
    EXPECT_EQ(SpeechPlugin::convertToHashFileName("1400012346").bucketFolder, "Server1002/478/");
    EXPECT_EQ(SpeechPlugin::convertToHashFileName("").bucketFolder, "Server1002/381/");

    // No folder has been made for this name yet, so the write is refused and the player is told.
    EXPECT_FALSE(speech().writeRecordFileBinary("abc", "voice"));
    EXPECT_THAT(shown.toasts, ElementsAre("设备暂不支持语音功能~"));
    speech().createSpeechFolder("abc");
    EXPECT_TRUE(speech().writeRecordFileBinary("abc", "voice"));
    EXPECT_EQ(runtime().files().readWritten("Server1002/463/abc.amr"), "voice");

    // A name that climbs out of the storage folder is refused even after a folder was requested
    // for it.
    speech().createSpeechFolder("../../escape");
    EXPECT_FALSE(speech().writeRecordFileBinary("../../escape", "voice"));
}

TEST_F(SoundTest, RecordingMutesTheMusicWithoutStoringTheMute) {
    audio().setMusicVolume(0.5);
    std::string heard;
    speech().startRecord([&](const std::string& text, int seconds) { heard = text + std::to_string(seconds); }, "abc");
    step(3.01);
    EXPECT_TRUE(speech().recording());
    EXPECT_EQ(device().musicVolume(), 0);
    // The cache keeps the chosen 0.5 while the device is at 0; storing the mute would leave the
    // game silent after a restart.
    EXPECT_EQ(stored("musicVolume"), "0.5");

    speech().stopRecord();
    step(2);
    phone->answer("startRecord", 0, "你好");
    // The length runs to stopRecord, not to the answer 2 seconds later, which would give 5. Whole
    // seconds cut from about 3.01 may land on 3 or 2.
    EXPECT_THAT(heard, testing::AnyOf("你好3", "你好2"));
    EXPECT_EQ(device().musicVolume(), 0.5);
    EXPECT_THAT(phone->calls, ElementsAre("startRecord", "stopRecord"));
}

TEST_F(SoundTest, ASecondVoiceEndsTheFirstAndTheMusicReturnsAfterBoth) {
    const pf::TemporaryFolder storage;
    speech().initStoragePath();
    phone->answer("initStoragePath", 0, storage.path());
    storeVoice("1");
    storeVoice("2");

    std::string finished;
    speech().startTalk("1", 5, [&] { finished += "1"; });
    speech().startTalk("2", 2, [&] { finished += "2"; });
    step(1);
    // Starting the second voice ends the first early and still calls its callback, well before its
    // 5 seconds are over. The music has to stay muted across that change.
    EXPECT_EQ(finished, "1");
    EXPECT_TRUE(device().playedEffects().front().stopped);
    EXPECT_TRUE(audio().forceDisable);
    EXPECT_EQ(device().musicVolume(), 0);
    // By now 2.2 seconds have passed, more than the 2 of the second voice.
    step(1.2);
    EXPECT_EQ(finished, "12");
    EXPECT_FALSE(audio().forceDisable);
    EXPECT_EQ(device().musicVolume(), 1);
}

TEST_F(SoundTest, EachPlatformUsesItsOwnShellAndTheDesktopNone) {
    int ended = 0;
    for (const auto platform : {pf::PlatformId::Windows, pf::PlatformId::IPhone, pf::PlatformId::Android}) {
        phone->platform = platform;
        speech().cancelRecord();
        gm::Common::VideoManager::play("intro.mp4", [&] { ++ended; });
        gm::Common::WebManager::openURL("http://example.org");
    }
    // Windows adds no call, the iPhone only its own form of opening a page, and Android the last
    // three. Where no phone plays the video its callback runs at once, hence 2 endings before the
    // Android answer.
    EXPECT_THAT(phone->calls, ElementsAre("ios http://example.org", "cancelRecord", "playVideo", "openURL"));
    EXPECT_EQ(ended, 2);
    // A result code other than 0 still ends the video, so a caller waiting for the end is not left
    // hanging.
    phone->answer("playVideo", 1, "");
    EXPECT_EQ(ended, 3);
}

}  // namespace
