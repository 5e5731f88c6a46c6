// The screens that open only for what their caller knows, and the numbers with which a caller or a table's link
// opens them, for the journeys that open every screen by its route.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace test {

struct NumberedRoute {
    std::string_view view;
    std::string_view numbers;
};

/// The screens that open only for what their caller knows, with numbers that a caller or a table's link passes.
inline constexpr NumberedRoute NUMBERED_ROUTES[] = {
    {"SystemOpenView", "501"},                  // a feature that has just opened
    {"AcquireHeroView", "601001 3"},            // a hero just called or compounded, of its quality
    {"HeroNewCharacterSkillView", "10000201"},  // a skill that the player has just learnt
    {"ContractGotoView", "1 601004"},           // the player's contract with a hero he may not hold yet
    {"HunterSweepingView", "20404 1"},          // one sweep of a stage that the player has passed
    {"NewSkillOpenView", "6 3"},                // a skill bar's skill, opened at the player's level in a battle
    {"TargetDetailView", "2"},                  // a stage target
    {"TargetSuitDetailView", "1"},              // the suit target
    {"PlotDialog", "2000112"},                  // a task script's story
    {"TaskPlotDialog", "2000108"},              // a talk to an NPC
    {"BattlePlotDialog", "2000111"},            // the story after a battle
    {"BattleNodePlotDialog", "2000104"},        // the story within a battle's scene
};

/// A screen that only its caller opens, when what the player did there comes to an end, and the routes that lead to it
/// in turn.
struct CalledRoute {
    std::string_view view;
    std::string_view caller;
    std::string_view deed;
};

inline constexpr CalledRoute CALLED_ROUTES[] = {
    // The hunters' hall shows the awards of a sweep of its stages once the sweep is done.
    {"HunterSweepAwardView", "HuntersHallView", "HunterSweepingView 20404 1"},
};

/// The view's name with its numbers, as a link writes them; a screen that needs none alone.
inline std::string withNumbers(std::string_view view) {
    const auto found = std::ranges::find(NUMBERED_ROUTES, view, &NumberedRoute::view);
    return found == std::end(NUMBERED_ROUTES) ? std::string(view) : fmt::format("{} {}", view, found->numbers);
}

}  // namespace test
