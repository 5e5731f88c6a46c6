// Plays the scripted scenes of the stage on the story layer, one at a time.
#pragma once

#include "framework/scope.h"
#include "story/skip_button.h"
#include "story/stage_crowd.h"
#include "story/world_story_effect.h"

namespace gm {
class WorldStoryManager;
}

namespace gm::WorldStoryPlugin {

class Story : public fw::Scope {
public:
    using Callback = std::function<void(std::string_view storyType)>;

    Story();

    /// A scene that plays is cut short, and its callback never runs.
    void finalize();
    bool hasFinal() const { return hasEnded(); }

    /// A scene is playing.
    bool lock() const { return _handle != nullptr; }
    /// The playing of the scene now shown, with its cast; null when idle.
    const FightData::FightHandle* handle() const { return _handle.get(); }
    /// Not in a stage that was passed, after a lost battle, or during another scene.
    bool enablePlay() const;
    /// Null when there is no such scene, or it may not play now.
    const WorldStoryEffect::Build* getStoryDefineFunc(std::string_view storyType, std::optional<int> key = {}) const;

    /// Calls back on the timer pass after the scene's end, or at once when nothing plays.
    void playStory(std::string_view storyType, Callback cb = {}, std::optional<int> key = {});
    /// Skips the scene that plays.
    void stopStory();
    /// While they are shown and the scene plays, the cast's names and bubbles keep off these, as off a dialog's box;
    /// `weight` as `StageCrowd::Cover`'s.
    void coverWith(const std::vector<pf::NodePtr>& nodes, double weight = 1);

private:
    void onPlayEnd();
    /// The names and bubbles of the cast now shown, kept off one another.
    void placeCrowd();

    WorldStoryManager& _manager;
    std::shared_ptr<FightData::FightHandle> _handle;
    Callback _endCb;
    std::optional<Battle::BattleSkipView> _skipView;
    StageCrowd _crowd;
    fw::Timer _crowdTimer;
    std::vector<std::pair<std::weak_ptr<pf::Node>, double>> _covers;
};

}  // namespace gm::WorldStoryPlugin
