/*
 * Plays music and effects through the platform's audio service and keeps the two volumes. A new
 * volume is applied to the service at once, while storing and announcing it wait on a timer, one
 * for each volume. Muting is a separate flag that changes what the service hears and not what is
 * stored.
 */
#include "model/core/audio_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/cache_manager.h"
#include "framework/util/math.h"
#include "model/core/speech_plugin.h"
#include "platform/audio/audio.h"

namespace gm::Common {
namespace {

constexpr std::string_view MUSIC_VOLUME_KEY = "musicVolume";
constexpr std::string_view EFFECTS_VOLUME_KEY = "effectvolume";
constexpr double STORE_DELAY = 1;

constexpr std::pair<std::string_view, std::string_view> AudioResource[] = {
    {"music_main", "audio/music/main.mp3"},     {"music_pve", "audio/music/pve.mp3"},
    {"music_pvp", "audio/music/pvp.mp3"},       {"music_teampve", "audio/music/teampve.mp3"},
    {"effect_click", "audio/effect/click.mp3"},
};

pf::Audio& audio() {
    return pf::Engine::current().service<pf::Audio>();
}

double clampVolume(double volume) {
    // The test is also false for NaN, which therefore becomes 0.
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

double storedVolume(std::string_view key) {
    // A volume that was never stored, or does not read as a number, becomes 1.
    return clampVolume(fw::toNumber(fw::CacheManager::getInstance().getNoIdData(key).value_or("")).value_or(1));
}

}  // namespace

std::optional<std::string_view> audioResource(std::string_view key) {
    for (const auto& [name, file] : AudioResource) {
        if (name == key) return file;
    }
    return std::nullopt;
}

AudioManager::AudioManager()
    : _musicVolume(storedVolume(MUSIC_VOLUME_KEY)), _effectsVolume(storedVolume(EFFECTS_VOLUME_KEY)) {
    audio().setMusicVolume(_musicVolume);
    audio().setEffectsVolume(_effectsVolume);
}

void AudioManager::setMusicVolume(double volume) {
    _musicVolume = clampVolume(volume);
    applyMusicVolume();
    storeLater(_musicTimer, MUSIC_VOLUME_KEY, _musicVolume);
}

void AudioManager::setEffectsVolume(double volume) {
    _effectsVolume = clampVolume(volume);
    audio().setEffectsVolume(_effectsVolume);
    storeLater(_effectTimer, EFFECTS_VOLUME_KEY, _effectsVolume);
}

void AudioManager::setMusicMuted(bool muted) {
    _musicMuted = muted;
    applyMusicVolume();
}

void AudioManager::applyMusicVolume() {
    const double volume = _musicMuted ? 0 : _musicVolume;
    // Must be read before the new volume is set below, or the change from silent to audible would
    // be lost.
    const bool becomesAudible = audio().musicVolume() <= 0 && volume > 0;
    if (becomesAudible && !audio().isMusicPlaying() && !_musicId.empty()) audio().playMusic(_musicId);
    audio().setMusicVolume(volume);
}

// The volume is held by reference until the timer runs, so pass a member and never a temporary.
void AudioManager::storeLater(fw::Timer& timer, std::string_view key, const double& volume) {
    // A running timer is left alone: changes at 0, 0.3 and 0.9 seconds are stored once, at about 1
    // second, with the value set at 0.9.
    if (timer.isRunning()) return;
    const auto store = [this, key, &volume] {
        fw::CacheManager::getInstance().setNoIdData(key, volume);
        VolumeChange.notify();
    };
    timer = fw::Timer(store, STORE_DELAY, 1);
    timer.fire();
}

void AudioManager::playMusicWithId(std::string_view id, bool loop) {
    // An unknown key also clears the remembered track, so a later unmute has nothing to start.
    _musicId = audioResource(id).value_or("");
    if (!_musicId.empty()) audio().playMusic(_musicId, loop);
}

void AudioManager::pauseMusic() {
    audio().pauseMusic();
}

void AudioManager::resumeMusic() {
    audio().resumeMusic();
}

void AudioManager::stopMusic() {
    audio().stopMusic();
}

std::optional<pf::SoundId> AudioManager::playEffectWithName(std::string_view filename, bool isMp3File) {
    // An exact comparison is enough, because clampVolume turns everything below 0 into 0.
    if (_effectsVolume == 0 || androidMusicVolume == 0) return std::nullopt;
    // The voice folder is a search path of its own, so a voice's path within it finds the file.
    return audio().playEffect(isMp3File ? fmt::format("audio/effect/{}.mp3", filename)
                                        : fmt::format("{}{}", filename, fw::SpeechPlugin::EXTEND));
}

void AudioManager::stopEffect(pf::SoundId effect) {
    audio().stopEffect(effect);
}

}  // namespace gm::Common
