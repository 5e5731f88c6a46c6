#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "platform/base/error.h"

namespace pf {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNELS = 32;
constexpr int ANY_CHANNEL = -1;
constexpr std::size_t MOST_DECODED_EFFECTS = 128;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

struct Mixer::Sounds {
    /// The music is decoded from these as it plays.
    std::string musicBytes;
    Music music;
    std::map<std::string, Chunk> effects;
};

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(CHANNELS);
    return std::unique_ptr<Mixer>(new Mixer());
}

Mixer::Mixer() : _sounds(std::make_unique<Sounds>()) {}

Mixer::~Mixer() {
    _sounds.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(std::string bytes, bool loop) {
    stopMusic();
    _sounds->musicBytes = std::move(bytes);
    _sounds->music.reset(Mix_LoadMUS_RW(streamOf(_sounds->musicBytes), SDL_TRUE));
    if (!_sounds->music || Mix_PlayMusic(_sounds->music.get(), loop ? -1 : 1) != 0) throw Error(Mix_GetError());
}

void Mixer::playEffect(const std::string& file, const std::string& bytes, int id) {
    auto& effects = _sounds->effects;
    if (effects.size() >= MOST_DECODED_EFFECTS && Mix_Playing(ANY_CHANNEL) == 0) effects.clear();
    Chunk& chunk = effects[file];
    if (!chunk) chunk.reset(Mix_LoadWAV_RW(streamOf(bytes), SDL_TRUE));
    if (!chunk) throw Error(Mix_GetError());
    // With every channel busy, one sound more would not be heard anyway.
    const int channel = Mix_PlayChannel(ANY_CHANNEL, chunk.get(), 0);
    if (channel >= 0) Mix_GroupChannel(channel, id);
}

void Mixer::stopMusic() {
    _sounds->music.reset();
}

void Mixer::stopEffect(int id) {
    Mix_HaltGroup(id);
}

void Mixer::setPaused(bool music, bool effects) {
    music ? Mix_PauseMusic() : Mix_ResumeMusic();
    effects ? Mix_Pause(ANY_CHANNEL) : Mix_Resume(ANY_CHANNEL);
}

void Mixer::setVolumes(double music, double effects) {
    Mix_VolumeMusic(static_cast<int>(music * MIX_MAX_VOLUME));
    Mix_Volume(ANY_CHANNEL, static_cast<int>(effects * MIX_MAX_VOLUME));
}

bool Mixer::hasMusic() const {
    return Mix_PlayingMusic() != 0;
}

}  // namespace pf
