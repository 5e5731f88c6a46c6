// What the scenes' places still leave crowded: a name or a bubble that finds no room of its own beside the figures.
#pragma once

#include <map>
#include <set>
#include <string>

namespace test {

/// The coverings of that scene that no move of a name or bubble can clear.
inline std::set<std::string> crowdedScene(const std::string& name) {
    static const std::map<std::string, std::set<std::string>> crowded = {
        {"Story20704EnterWorld", {"the name of story_npc_shenmiren on player"}},
        {"Story20704ExitWorld",
         {"the name of story_npc_vovovi on player", "the name of story_npc_vovovi on story_npc_shenmiren"}},
        {"Story20710AfterFight1",
         {"the name of story_npc_vovovi on story_npc_xinglan", "the name of story_npc_xinglan on story_npc_shouwei"}},
        {"Story20710EnterWorld", {"the name of story_npc_xinglan on story_npc_shenmiren"}},
        {"Story20802EnterWorld",
         {"the name of story_npc_shenmiren on story_npc_shouwei", "the name of story_npc_shouwei on story_npc_shuren3",
          "the name of story_npc_shuren1 on story_npc_shouwei", "the name of story_npc_shuren1 on story_npc_shuren2",
          "the name of story_npc_vovovi on player"}},
        {"Story20804AfterFight1",
         {"the name of story_npc_yanshushi on story_npc_shouwei",
          "the name of story_npc_yanshushi on story_npc_xinglan"}},
        {"Story20807AfterFight1",
         {"the name of story_npc_xinglan on player", "the name of story_npc_xinglan on story_npc_yanshushi"}},
        {"Story20807EnterWorld",
         {"story_npc_shenmiren's bubble on the figure of story_npc_xinglan",
          "the name of story_npc_xinglan on story_npc_shenmiren", "the name of story_npc_xinglan on story_npc_vovovi"}},
        {"Story20808EnterWorld",
         {"the name of story_npc_diyuquan1 on story_npc_diyuquan2",
          "the name of story_npc_diyuquan2 on story_npc_diyuquan3",
          "the name of story_npc_diyuquan4 on story_npc_diyuquan5",
          "the name of story_npc_diyuquan5 on story_npc_diyuquan6"}},
        {"Story20810EnterWorld", {"the name of story_npc_vovovi on story_npc_yanshushi"}},
        {"Story29401EnterWorld", {"the name of story_npc_aiwei on story_npc_shenmiren"}},
        {"Story29403EnterWorld", {"the name of story_npc_aiwei on player"}},
        {"Story29404EnterWorld", {"the name of story_npc_aiwei on player"}},
        {"Story29404ExitWorld",
         {"story_npc_aiwei's bubble on the bubble of story_npc_shenmiren",
          "story_npc_shenmiren's bubble on the bubble of story_npc_aiwei", "the name of story_npc_vovovi on player",
          "the name of story_npc_vovovi on story_npc_shenmiren"}},
    };
    const auto found = crowded.find(name);
    return found == crowded.end() ? std::set<std::string>{} : found->second;
}

}  // namespace test
