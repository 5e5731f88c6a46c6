// The fixtures of everything above the framework: a signed-in player, and for models the ports as recorders.
#pragma once

#include <any>

#include "model/core/character_vo.h"
#include "model/core/route.h"
#include "model/core/world_status.h"
#include "support/model/recording_prompts.h"
#include "support/runtime_test.h"

namespace test {

/// Signed in as "小岚": id 0_1001, male, career 4, level 10, star and quality 1, power 1000, 1000 gold, no crystals,
/// room for 50 heroes, no system open. The character command runs. No port is filled.
class PlayerTest : public RuntimeTest {
public:
    explicit PlayerTest(const RuntimeOptions& options = {});

    /// Signs in again with some fields of `sc_10007` changed: `signIn("lev: 40 diamond: 500")`.
    void signIn(const std::string& changes = {});
    /// To read, or to set directly: `player().level = 40`.
    gm::CharacterVO& player();
    gm::WorldStatus& world() { return gm::worldStatus(); }

    void openSystems(const std::vector<int>& systemIds);
    /// Adds a hero of level, quality and star 1, with the id 0_`lowId` and some fields of `PInfo` changed.
    gm::HeroPtr addHero(unsigned lowId, int templateId, const std::string& changes = {});

    /// Marks a battle as being fought, and as over: work held back for its end then runs.
    void beginBattle(int sceneType = 0);
    void endBattle(bool won = true);
};

/// Also records prompts and routes. A route without a screen opens an empty view of its name.
class ModelTest : public PlayerTest {
public:
    explicit ModelTest(const RuntimeOptions& options = {});

    /// What the player was told: `shown.toasts`, `shown.boxText()`, `shown.answer(1)`.
    RecordingPrompts& shown;

    /// The arguments of each opening of a route so far.
    template <class Args>
    std::vector<Args> opened(const gm::Route<Args>& route) const {
        std::vector<Args> all;
        for (const Opening& opening : _openings) {
            if (opening.viewName == route.name) all.push_back(route.argumentsFrom(opening.arguments));
        }
        return all;
    }

    /// The openings since the last call: view names, with loose options behind them, as in "HeroRoadView(_,7)".
    std::vector<std::string> takeOpenings();

private:
    struct Opening {
        std::string viewName;
        std::any arguments;
    };

    std::vector<Opening> _openings;
};

}  // namespace test
