// What the scenes still leave crowded: a name or a bubble that finds no room beside the figures at
// the places that their scripts give them, and figures that those places stand on one another.
#pragma once

#include <map>
#include <set>
#include <string>

namespace test {

/// The coverings of that scene that no move of a name or bubble can clear, and its figures on one another.
inline std::set<std::string> crowdedScene(const std::string& name) {
    static const std::map<std::string, std::set<std::string>> crowded = {
        // The beast king's dragon grows to twice its size, as tall as the screen, and its glow reaches over the party.
        {"Story20107AfterFight1",
         {"aiwei on long", "long on shenmiren", "long on vovovi", "the name of aiwei on long",
          "the name of shenmiren on long", "vovovi's bubble on the figure of long"}},
        // 波塞冬 stands just before the coral mage, and the player walks up to 星岚's side.
        {"Story20704ExitWorld", {"story_npc_bosaidong on story_npc_shanhufs"}},
        {"Story20705EnterWorld", {"player on story_npc_xinglan"}},
        {"Story20801AfterFight1", {"player on story_npc_xinglan"}},
        // The guardian walks in right under the stranger, and the treants onto a grid 100 apart, smaller than a
        // treant.
        {"Story20802EnterWorld",
         {"the name of story_npc_shenmiren on player", "the name of story_npc_shuren1 on story_npc_shouwei",
          "the name of story_npc_shuren1 on story_npc_shuren2"}},
        // The pyromancer walks up to 星岚.
        {"Story20804AfterFight1",
         {"story_npc_xinglan on story_npc_yanshushi", "the name of story_npc_yanshushi on story_npc_xinglan"}},
        // The party runs in to places 100 apart, 星岚 right behind the stranger.
        {"Story20807EnterWorld", {"story_npc_shenmiren's bubble on the figure of story_npc_xinglan"}},
        // Six hounds come out of the portal onto a grid 100 apart each way.
        {"Story20808EnterWorld",
         {"the name of story_npc_diyuquan1 on story_npc_diyuquan2",
          "the name of story_npc_diyuquan2 on story_npc_diyuquan3",
          "the name of story_npc_diyuquan4 on story_npc_diyuquan5",
          "the name of story_npc_diyuquan5 on story_npc_diyuquan6"}},
        // ruz and the pyromancer arrive 50 apart each way, and 星岚 staggers back onto him.
        {"Story20810EnterWorld",
         {"story_npc_xinglan on story_npc_yanshushi", "the name of story_npc_vovovi on story_npc_yanshushi"}},
        // 晓莉 is thrown onto the player.
        {"Story29305AfterFight2", {"player on story_npc_xiaoli"}},
        // Ivy and the stranger cry out together as the ball flies, ruz stands right behind the player.
        {"Story29404ExitWorld",
         {"story_npc_aiwei's bubble on the bubble of story_npc_shenmiren",
          "story_npc_shenmiren's bubble on the bubble of story_npc_aiwei", "the name of story_npc_vovovi on player",
          "the name of story_npc_vovovi on story_npc_shenmiren"}},
    };
    const auto found = crowded.find(name);
    return found == crowded.end() ? std::set<std::string>{} : found->second;
}

}  // namespace test
