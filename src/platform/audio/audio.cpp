/*
 * Keeps the record of what the game asked to hear and passes the sound itself to the mixer, if
 * there is one. Without a mixer, files are still read and checked by their first bytes, and the
 * same records are kept. Failures to load end in `guarded`, so callers see an empty music name or
 * no sound id. The pause asked for by the game and the rest in the background are separate flags,
 * which `applyPause` combines.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/audio/mixer.h"
#include "platform/base/error.h"
#include "platform/io/file_system.h"
#include "platform/io/first_sound.h"

namespace pf {
namespace {

constexpr std::size_t REMEMBERED_EFFECTS = 256;
/// A WAV header; no MP3 frame that holds sound is shorter.
constexpr std::size_t SHORTEST_SOUND = 44;

/// All that can be told without a decoder.
bool looksLikeSound(std::string_view bytes) {
    // The tests below read fixed positions, so the length comes first.
    if (bytes.size() < SHORTEST_SOUND) return false;
    const bool startsWithMp3Frame = bytes[0] == '\xff' && (bytes[1] & 0xe0) == 0xe0;
    // RIFF is a container for other formats too, so the kind at offset 8 has to match as well.
    return startsWithMp3Frame || bytes.starts_with("ID3") ||
           (bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE");
}

/// The bytes of the sound file at a full path; throws when they are plainly no sound.
std::string soundAt(const std::string& path) {
    std::string bytes = readWhole(path);
    if (!looksLikeSound(bytes)) throw Error("it is neither MP3 nor WAV");
    return bytes;
}

double toVolume(double value) {
    // Written so that NaN fails the comparison and becomes 0; 1.5 becomes 1.
    return value > 0 ? std::min(value, 1.0) : 0;
}

}  // namespace

Audio::Audio(Engine& engine) : _engine(engine), _mixer(engine.window() ? Mixer::open() : nullptr) {
    // This hands the mixer both volumes, not only that of the music.
    setMusicVolume(1);
}

// Defined here, where `Mixer` is a complete type, as its owning pointer requires.
Audio::~Audio() = default;

std::string Audio::checkedSound(std::string_view file) const {
    return loadFirstSound(_engine.files(), file, soundAt);
}

void Audio::playDecoded(std::string_view file, const std::function<void(const SoundReader&)>& play) const {
    // A copy of the writable folder that the mixer cannot decode is set aside like one that is plainly no sound.
    loadFirstSound(_engine.files(), file, [&](const std::string& path) {
        // The file is read only if the mixer calls the reader, which it skips for an effect
        // already decoded.
        play([&path] { return soundAt(path); });
        return true;
    });
}

void Audio::playMusic(std::string_view file, bool loop) {
    // The view may point into `_musicFile`, which `stopMusic` clears, so the name is copied first.
    std::string name(file);
    stopMusic();
    guarded("music " + name, [&] {
        if (_mixer) {
            playDecoded(name, [&](const SoundReader& read) { _mixer->playMusic(read(), loop); });
        } else {
            checkedSound(name);
        }
        // Reached only when the sound was accepted: after a failure the name stays empty and the
        // count unchanged.
        _musicFile = std::move(name);
        _musicLoops = loop;
        ++_musicStarts;
        // Music started in the background must wait paused until the game returns.
        applyPause();
    });
}

void Audio::stopMusic() {
    if (_mixer) _mixer->stopMusic();
    _musicFile.clear();
    _musicPaused = false;
}

void Audio::pauseMusic() {
    _musicPaused = true;
    applyPause();
}

void Audio::resumeMusic() {
    _musicPaused = false;
    applyPause();
}

bool Audio::isMusicPlaying() const {
    return !_musicFile.empty() && !_musicPaused && (!_mixer || _mixer->hasMusic());
}

std::optional<SoundId> Audio::playEffect(std::string_view file) {
    const std::string name(file);
    const int id = ++_lastSoundId;
    const bool played = guarded("sound " + name, [&] {
        // In the background an effect is checked and recorded but not played, so it does not sound
        // late on return.
        if (_mixer && !_inBackground) {
            playDecoded(name, [&](const SoundReader& read) { _mixer->playEffect(name, read, id); });
        } else {
            checkedSound(name);
        }
    });
    if (!played) return std::nullopt;
    if (_played.empty()) _played.reserve(REMEMBERED_EFFECTS);
    // At 256 entries the oldest makes room, so the list never outgrows what was reserved.
    if (_played.size() == REMEMBERED_EFFECTS) _played.erase(_played.begin());
    // The entries view their names in this set. Nothing is erased from it and its strings do not
    // move, so the views hold.
    auto known = _effectFiles.find(name);
    if (known == _effectFiles.end()) known = _effectFiles.insert(name).first;
    _played.push_back({SoundId{id}, *known});
    return SoundId{id};
}

void Audio::stopEffect(SoundId id) {
    const auto effect = std::ranges::find(_played, id, &PlayedEffect::id);
    if (effect == _played.end()) return;
    effect->stopped = true;
    if (_mixer) _mixer->stopEffect(static_cast<int>(id));
}

void Audio::stopAllEffects() {
    // `stopEffect` sets a flag but neither adds nor removes entries, so the loop's iterators hold.
    for (const auto& effect : _played) stopEffect(effect.id);
}

void Audio::forgetDecodedEffects() {
    if (_mixer) _mixer->forgetIdleEffects();
}

void Audio::setMusicVolume(double volume) {
    _musicVolume = toVolume(volume);
    if (_mixer) _mixer->setVolumes(_musicVolume, _effectsVolume);
}

void Audio::setEffectsVolume(double volume) {
    _effectsVolume = toVolume(volume);
    if (_mixer) _mixer->setVolumes(_musicVolume, _effectsVolume);
}

void Audio::onBackground() {
    _inBackground = true;
    applyPause();
}

void Audio::onForeground() {
    _inBackground = false;
    applyPause();
}

void Audio::applyPause() {
    // Music rests for either reason, effects only in the background; music paused by the game
    // therefore stays paused on return.
    if (_mixer) _mixer->setPaused(_musicPaused || _inBackground, _inBackground);
}

}  // namespace pf
