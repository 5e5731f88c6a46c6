// The sound device, behind `Audio`.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace pf {

class Mixer {
public:
    /// Null when there is no sound device, or no mixer library.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    /// Both throw when the bytes cannot be decoded. An effect is decoded once for each `file`, and its bytes are read
    /// only then: an effect plays many times in a battle.
    void playMusic(std::string bytes, bool loop);
    void playEffect(const std::string& file, const std::function<std::string()>& readBytes, int id);

    void stopMusic();
    void stopEffect(int id);
    void setPaused(bool music, bool effects);
    void setVolumes(double music, double effects);
    /// True while it is paused too.
    bool hasMusic() const;

    /// Frees the decoded effects that no channel plays, paused or not; they are decoded again when next played.
    void forgetIdleEffects();
    std::size_t decodedEffects() const;

private:
    struct Library;
    struct Sounds;

    explicit Mixer(std::unique_ptr<Library> mix);

    std::unique_ptr<Library> _mix;
    std::unique_ptr<Sounds> _sounds;
};

}  // namespace pf
