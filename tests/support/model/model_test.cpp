/*
 * Provides a signed-in player and stands in for the screens that features open. Signing in and
 * adding heroes start from default messages, over which the caller's protobuf text is merged last.
 * Battles are only marked in the shared state, without being fought. Screens that are not
 * registered are recorded by name and arguments, and the record is later taken out as short texts
 * to compare.
 */
#include "support/model/model_test.h"

#include <fmt/format.h>

#include "framework/game/state.h"
#include "framework/view.h"
#include "model/core/character_command.h"
#include "model/core/character_data_proxy.h"
#include "model/core/screen_registry.h"
#include "model/core/system_data_proxy.h"
#include "protocol/p10.pb.h"
#include "protocol/p17.pb.h"

namespace test {
namespace {

std::string describe(const gm::ViewOption& option) {
    if (const auto* number = std::get_if<int>(&option)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&option)) return *text;
    if (const auto* list = std::get_if<std::vector<int>>(&option)) return fmt::format("[{}]", fmt::join(*list, ","));
    return "_";
}

std::string describe(const gm::ViewOptions& options) {
    // Options count from 1. Empty ones are dropped from the end only, so that the others keep
    // their place: a lone first option 5 gives "(5)", a lone third 7 gives "(_,_,7)".
    std::vector<std::string> words = {describe(options.at(1)), describe(options.at(2)), describe(options.at(3))};
    while (!words.empty() && words.back() == "_") words.pop_back();
    return words.empty() ? "" : fmt::format("({})", fmt::join(words, ","));
}

}  // namespace

PlayerTest::PlayerTest(const RuntimeOptions& options) : RuntimeTest(options) {
    // The command is there before the sign-in, so that it can take part in it.
    fw::globalCommand<gm::Character::CharacterCommand>();
    signIn();
}

void PlayerTest::signIn(const std::string& changes) {
    constexpr int THIRTY_DAYS = 30 * 24 * 3600;
    auto answer = message<p10::sc_10007>(R"(
        user_id { high: 0 low: 1001 } nick_name: "小岚" sex: 1 career: 4 lev: 10 quality: 1 star_lev: 1
        copper { high: 0 low: 1000 } estimate: 1000 base_estimate: 1000 team_estimate: 1000 partner_limit: 50
        attribute { patk: 300 hp: 800 pdef: 150 mdef: 150 speed: 800 })");
    answer.set_server_now(static_cast<int>(clock.now()));
    // Worked out before the changes are merged: a test that changes only server_now keeps a start
    // thirty days before the test clock.
    answer.set_server_start(answer.server_now() - THIRTY_DAYS);
    answer.MergeFrom(message<p10::sc_10007>(changes));
    fw::getDataProxy<gm::Character::CharacterDataProxy>().signIn(answer);
}

gm::CharacterVO& PlayerTest::player() {
    return gm::Util::getCharacterVO();
}

void PlayerTest::openSystems(const std::vector<int>& systemIds) {
    auto& systems = fw::getDataProxy<gm::System::SystemDataProxy>();
    for (const int systemId : systemIds) systems.updateSystemWithId(systemId, true);
    // Told once, after all the systems are open, so that listeners see the whole set.
    systems.notifySystemOpen();
}

gm::HeroPtr PlayerTest::addHero(unsigned lowId, int templateId, const std::string& changes) {
    auto info = message<p17::PInfo>("lv: 1 quality: 1 star: 1");
    gm::Id64{0, lowId}.writeTo(*info.mutable_id());
    info.set_template_id(templateId);
    info.MergeFrom(message<p17::PInfo>(changes));
    const auto hero = std::make_shared<gm::HeroVO>();
    hero->setData(info);
    // Goes straight into the player's list, without a message. Ids are not compared, so using
    // lowId twice leaves two heroes with one id.
    player().getHerosList().push_back(hero);
    return hero;
}

void PlayerTest::beginBattle(int sceneType) {
    world().battle = gm::BattleSummary{sceneType};
    fw::currentState().battleState = true;
    world().inBattle = gm::BattleState::STATE_FIGHTING;
}

void PlayerTest::endBattle(bool won) {
    // Needs a beginBattle first: value() throws when there is no battle.
    world().battle.value().myWin = won;
    fw::currentState().battleState = false;
    world().inBattle = gm::BattleState::STATE_END;
    // Comes last, so that the waiting callbacks find the battle over and its result set.
    fw::currentState().excuteFightCBList();
}

ModelTest::ModelTest(const RuntimeOptions& options)
    : PlayerTest(options), shown(runtime().install<gm::Prompts, RecordingPrompts>()) {
    gm::screens().setFallback([this](std::string_view viewName, const std::any& arguments) {
        _openings.push_back({std::string(viewName), arguments});
        // Adds a plain view under the same name, so that code asking for the opened view has one
        // to find.
        gm::Util::addView(std::make_shared<fw::View>(std::string(viewName)));
    });
}

std::vector<std::string> ModelTest::takeOpenings() {
    std::vector<std::string> texts;
    // Takes the record and leaves it empty, so the next call tells only what was opened since.
    for (const Opening& opening : std::exchange(_openings, {})) {
        // Gives null for arguments of another type, and then the name stands alone. A view "shop"
        // opened with first option 2 reads "shop(2)".
        const auto* options = std::any_cast<gm::ViewOptions>(&opening.arguments);
        texts.push_back(opening.viewName + (options ? describe(*options) : ""));
    }
    return texts;
}

}  // namespace test
