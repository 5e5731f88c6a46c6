// The one entry for sound: music by key, effects by name, and the two volumes, which survive restarts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/runtime.h"
#include "framework/scope.h"

namespace pf {
enum class SoundId : int;
}

namespace gm::Common {

/// The file of a music key such as "music_main".
std::optional<std::string_view> audioResource(std::string_view key);

class AudioManager : public fw::Singleton<AudioManager> {
public:
    AudioManager();

    /// The player's choices, from 0 to 1. A change is stored, and announced, a second after the first of a burst.
    double musicVolume() const { return _musicVolume; }
    double effectsVolume() const { return _effectsVolume; }
    void setMusicVolume(double volume);
    void setEffectsVolume(double volume);
    fw::Signal<> VolumeChange;

    /// Silences the music for a voice message, without touching the player's volume: stored, the mute would outlive a
    /// run that ended during the message, and the settings would show it as the player's choice.
    void setMusicMuted(bool muted);

    /// The phone's media volume as its shell reported it; at 0 no effect plays.
    int androidMusicVolume = 100;
    /// While true, which it is during a voice message, the battle timeline plays no sounds.
    bool forceDisable = false;

    /// An unknown key plays nothing.
    void playMusicWithId(std::string_view id, bool loop = true);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();

    /// Plays "audio/effect/<filename>.mp3", or with `isMp3File` false a voice message by its relative path. Gives
    /// nothing when nothing plays.
    std::optional<pf::SoundId> playEffectWithName(std::string_view filename, bool isMp3File = true);
    void stopEffect(pf::SoundId effect);

private:
    void applyMusicVolume();
    void storeLater(fw::Timer& timer, std::string_view key, const double& volume);

    std::string _musicId;
    double _musicVolume = 1;
    double _effectsVolume = 1;
    bool _musicMuted = false;
    fw::Timer _musicTimer;
    fw::Timer _effectTimer;
};

}  // namespace gm::Common
