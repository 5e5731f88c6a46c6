// Background music and sound effects.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace pf {

class Mixer;

/// Names one playing of an effect.
enum class SoundId : int {};

/// Reached by `Engine::current().service<Audio>()`. Files are MP3 or WAV; a missing or broken one is reported.
/// Without a window or a sound device all works, silently. All sound rests while the game is in the background.
class Audio : public Service {
public:
    struct PlayedEffect {
        SoundId id;
        std::string_view file;  ///< Kept once for every file played, as long as the service.
        bool stopped = false;
    };

    explicit Audio(Engine& engine);
    ~Audio() override;

    /// Replaces the music that plays, from its beginning.
    void playMusic(std::string_view file, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Started and neither paused, stopped nor over; the volume does not matter.
    bool isMusicPlaying() const;
    /// Empty when stopped.
    const std::string& musicFile() const { return _musicFile; }
    bool isMusicLooping() const { return _musicLoops; }
    /// How often music was started.
    int musicStarts() const { return _musicStarts; }

    /// Plays it once; nothing for a missing or broken file.
    std::optional<SoundId> playEffect(std::string_view file);
    /// Does nothing for one that is over.
    void stopEffect(SoundId id);
    void stopAllEffects();
    /// Frees what the effects that play no more were decoded to.
    void forgetDecodedEffects();
    /// The latest effects, oldest first.
    const std::vector<PlayedEffect>& playedEffects() const { return _played; }

    /// From 0 to 1; both start at 1.
    double musicVolume() const { return _musicVolume; }
    double effectsVolume() const { return _effectsVolume; }
    void setMusicVolume(double volume);
    void setEffectsVolume(double volume);

    void onBackground() override;
    void onForeground() override;

private:
    using SoundReader = std::function<std::string()>;

    std::string checkedSound(std::string_view file) const;
    /// Hands `play`, which makes the mixer decode it, the reader of the first copy of that sound that decodes.
    void playDecoded(std::string_view file, const std::function<void(const SoundReader&)>& play) const;
    void applyPause();

    Engine& _engine;
    /// Null when silent.
    std::unique_ptr<Mixer> _mixer;
    std::string _musicFile;
    // Made once and then reused: what lives as long as the game is not strewn among a battle's short-lived blocks.
    std::vector<PlayedEffect> _played;
    std::set<std::string, std::less<>> _effectFiles;
    double _musicVolume = 1;
    double _effectsVolume = 1;
    int _musicStarts = 0;
    int _lastSoundId = 0;
    bool _musicLoops = false;
    bool _musicPaused = false;
    bool _inBackground = false;
};

}  // namespace pf
