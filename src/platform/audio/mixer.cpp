/*
 * Plays music and effects through SDL_mixer, whose functions are looked up at run time. `open`
 * brings up the library, SDL's audio and the device in that order, and the destructor takes them
 * down in reverse, after freeing the sounds. Effects are kept decoded by file name, while music is
 * a single stream. Each playing of an effect marks its channel with its id, by which `stopEffect`
 * finds it.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <set>

#include "platform/base/error.h"
#include "platform/base/shared_library.h"

namespace pf {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNELS = 32;
constexpr int ANY_CHANNEL = -1;
constexpr std::size_t MOST_DECODED_EFFECTS = 128;

SDL_RWops* streamOf(const std::string& bytes) {
    // The stream reads the string in place, so the string must outlive it.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

/// The mixer library's functions, loaded with the mixer rather than at launch: it brings some thirty decoders'
/// libraries.
struct Mixer::Library {
    // Must stay the first member: the pointers below are initialized from it, in order of
    // declaration.
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
// The type comes from the SDL header, but `decltype` does not use the function itself, so the
// program need not link to the library.
#define MIXER_FUNCTION(name) decltype(::name)* name = library.function<decltype(::name)>(#name)
    MIXER_FUNCTION(Mix_OpenAudio);
    MIXER_FUNCTION(Mix_AllocateChannels);
    MIXER_FUNCTION(Mix_CloseAudio);
    MIXER_FUNCTION(Mix_Quit);
    MIXER_FUNCTION(Mix_LoadMUS_RW);
    MIXER_FUNCTION(Mix_FreeMusic);
    MIXER_FUNCTION(Mix_PlayMusic);
    MIXER_FUNCTION(Mix_LoadWAV_RW);
    MIXER_FUNCTION(Mix_FreeChunk);
    MIXER_FUNCTION(Mix_Playing);
    MIXER_FUNCTION(Mix_GetChunk);
    MIXER_FUNCTION(Mix_PlayChannel);
    MIXER_FUNCTION(Mix_GroupChannel);
    MIXER_FUNCTION(Mix_HaltGroup);
    MIXER_FUNCTION(Mix_PauseMusic);
    MIXER_FUNCTION(Mix_ResumeMusic);
    MIXER_FUNCTION(Mix_Pause);
    MIXER_FUNCTION(Mix_Resume);
    MIXER_FUNCTION(Mix_VolumeMusic);
    MIXER_FUNCTION(Mix_Volume);
    MIXER_FUNCTION(Mix_PlayingMusic);
#undef MIXER_FUNCTION
};

namespace {

template <class Sound>
struct Release {
    // The function is known only once the library is loaded, so each pointer carries it. An empty
    // pointer never calls its deleter, so null is fine there.
    void (*release)(Sound*) = nullptr;
    void operator()(Sound* sound) const { release(sound); }
};
using Chunk = std::unique_ptr<Mix_Chunk, Release<Mix_Chunk>>;
using Music = std::unique_ptr<Mix_Music, Release<Mix_Music>>;

}  // namespace

struct Mixer::Sounds {
    /// The music is decoded from these as it plays.
    std::string musicBytes;
    // Declared after its bytes and so destroyed before them.
    Music music;
    std::map<std::string, Chunk> effects;
};

std::unique_ptr<Mixer> Mixer::open() {
    std::unique_ptr<Library> mix;
    if (!guarded("the mixer library", [&] { mix = std::make_unique<Library>(); })) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (mix->Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0) {
        // Undoes the step before; the library goes with `mix`.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->Mix_AllocateChannels(CHANNELS);
    // The constructor is private, which `std::make_unique` could not call.
    return std::unique_ptr<Mixer>(new Mixer(std::move(mix)));
}

Mixer::Mixer(std::unique_ptr<Library> mix) : _mix(std::move(mix)), _sounds(std::make_unique<Sounds>()) {}

Mixer::~Mixer() {
    // Freeing sounds calls the mixer, so it has to happen while the device is open and the library
    // loaded.
    _sounds.reset();
    _mix->Mix_CloseAudio();
    _mix->Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(std::string bytes, bool loop) {
    // The old music still reads `musicBytes`, so it must be freed before they are replaced.
    stopMusic();
    _sounds->musicBytes = std::move(bytes);
    _sounds->music = Music(_mix->Mix_LoadMUS_RW(streamOf(_sounds->musicBytes), SDL_TRUE), {_mix->Mix_FreeMusic});
    // -1 repeats without end; 1 plays once.
    if (!_sounds->music || _mix->Mix_PlayMusic(_sounds->music.get(), loop ? -1 : 1) != 0) throw Error(SDL_GetError());
}

void Mixer::playEffect(const std::string& file, const std::function<std::string()>& readBytes, int id) {
    auto& effects = _sounds->effects;
    // Freeing a chunk cuts off the channels that play it, so the store is emptied only when all
    // are idle. Until then it may grow past the limit.
    if (effects.size() >= MOST_DECODED_EFFECTS && _mix->Mix_Playing(ANY_CHANNEL) == 0) effects.clear();
    // A new file gets an empty entry. If reading or decoding fails, it stays empty and the next
    // call tries again.
    Chunk& chunk = effects[file];
    if (!chunk) {
        // Effects are decoded whole, so unlike music their bytes can go at the end of this block.
        const std::string bytes = readBytes();
        chunk = Chunk(_mix->Mix_LoadWAV_RW(streamOf(bytes), SDL_TRUE), {_mix->Mix_FreeChunk});
    }
    if (!chunk) throw Error(SDL_GetError());
    // With every channel busy, one sound more would not be heard anyway.
    const int channel = _mix->Mix_PlayChannel(ANY_CHANNEL, chunk.get(), 0);
    // The id becomes the channel's group, so one playing can be stopped while others of the same
    // file go on. A reused channel gets the new id.
    if (channel >= 0) _mix->Mix_GroupChannel(channel, id);
}

void Mixer::forgetIdleEffects() {
    std::set<const Mix_Chunk*> playing;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        // An idle channel still names the last chunk it played, so it must be asked first whether
        // it plays.
        if (_mix->Mix_Playing(channel) != 0) playing.insert(_mix->Mix_GetChunk(channel));
    }
    // Empty entries left by failed decoding match no channel and go too.
    std::erase_if(_sounds->effects, [&](const auto& effect) { return !playing.contains(effect.second.get()); });
}

std::size_t Mixer::decodedEffects() const {
    return _sounds->effects.size();
}

void Mixer::stopMusic() {
    // Freeing the music also halts it.
    _sounds->music.reset();
}

void Mixer::stopEffect(int id) {
    _mix->Mix_HaltGroup(id);
}

void Mixer::setPaused(bool music, bool effects) {
    music ? _mix->Mix_PauseMusic() : _mix->Mix_ResumeMusic();
    effects ? _mix->Mix_Pause(ANY_CHANNEL) : _mix->Mix_Resume(ANY_CHANNEL);
}

void Mixer::setVolumes(double music, double effects) {
    // The library counts from 0 to 128 in whole steps, rounded down here: 0.5 gives 64.
    _mix->Mix_VolumeMusic(static_cast<int>(music * MIX_MAX_VOLUME));
    _mix->Mix_Volume(ANY_CHANNEL, static_cast<int>(effects * MIX_MAX_VOLUME));
}

bool Mixer::hasMusic() const {
    return _mix->Mix_PlayingMusic() != 0;
}

}  // namespace pf
