// What the garden's cells share: showing an entry or the empty cell, and the head of a player or a guard.
#pragma once

#include <memory>

#include "platform/widgets/widget.h"
#include "protocol/id64.h"

namespace gm::Util {
class UIHeroIcon;
}

namespace gm::AppleGarden {

struct BasicInfo;

/// The guards of the garden are no players, and have no card.
inline constexpr char ROBOT_TEXT[] = "不能查看“苹果园守卫”信息！";

/// Shows the info panel where it stands, or the placeholder with the panel moved away.
void showEntry(const pf::WidgetPtr& cell, const pf::WidgetPtr& info, const std::shared_ptr<pf::Widget>& placeholder,
               bool hasEntry);
/// A framed head in the middle of `holder`: a guard's is drawn from career and sex, a player's is his own picture.
std::shared_ptr<Util::UIHeroIcon> addHead(pf::Widget& holder, Id64 id, bool robot, const BasicInfo& looks);
void dropHead(std::shared_ptr<Util::UIHeroIcon>& icon);

}  // namespace gm::AppleGarden
