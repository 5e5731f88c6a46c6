/*
 * Turns a release into the sentence for an empty worker cell, with one wording for each kind of
 * release.
 */
#include "screens/apple_garden/release_notices.h"

#include "model/apple_garden/apple_garden_vo.h"
#include "model/core/player_links.h"

namespace gm::AppleGarden {
namespace {

constexpr char LINK_COLOR[] = "3";

}  // namespace

std::string releaseNotice(const Release& release) {
    const std::string worker = release.slaveType == PlayerType::REAL
                                   ? playerLink(release.slaveId, release.slaveName, LINK_COLOR)
                                   : greenName(release.slaveName);
    // Built for all kinds, though only SNATCHED and RESCUED name the rescuer; TIME_UP names
    // nobody.
    const std::string rescuer = playerLink(release.rescuerId, release.rescuerName, LINK_COLOR);
    switch (release.type) {
        case Release::Type::SNATCHED: return rescuer + "抢夺了你的小苹果”" + worker + "。";
        case Release::Type::REVOLTED: return "苹果" + worker + "成功逆袭，逃脱了你的手掌心。";
        case Release::Type::RESCUED: return "你的小苹果" + worker + "向" + rescuer + "求救，成功逃脱了。";
        case Release::Type::TIME_UP: return "你的小苹果为你打工时间已满，已被自动释放。";
        case Release::Type::SHIELDED: return "你的苹果" + worker + "开启护盾逃跑了。";
    }
    // Reached by a kind that has no case above; the cell then stays blank.
    return {};
}

}  // namespace gm::AppleGarden
