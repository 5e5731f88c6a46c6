/*
 * Picks whom the player may rob near a map point and turns a tap on a row into a challenge event.
 * Opening the box places it, asks the role manager for users within reach, filters and draws them,
 * then clones one row for each. Rows hold their target weakly, because players can leave while the
 * box is open; the target is therefore looked up again at each later step, on the tap and after
 * the confirmation.
 */
#include "screens/activity/mine_war_challenge_box.h"

#include <algorithm>

#include "framework/util/math.h"
#include "model/activity/activity_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/global_events.h"
#include "model/core/main_state_events.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "platform/geometry/geometry.h"
#include "platform/widgets/label.h"
#include "scene/role/map_player.h"
#include "scene/scene_manager.h"
#include "screens/activity/mine_war_texts.h"
#include "tables/t_mine_warfare_area_table.h"
#include "ui/dialogs/message_box.h"
#include "ui/node_helpers.h"

namespace gm::Activity {
namespace {

constexpr double BOX_LIFT = 250;
constexpr double EDGE_MARGIN = 140;
constexpr int MOST_ROWS = 3;
constexpr pf::Vec2 OFF_SCREEN{-9999, -9999};

bool has(const Role::RoleUser& user, ROLE_STATUS bit) {
    return Context::checkStatus(static_cast<std::uint32_t>(user.vo().status), bit);
}

int ownCamp() {
    return fw::getDataProxy<ActivityDataProxy>().mineWarfareVo.camp;
}

/// `count` of them, drawn without repetition.
Users drawn(Users pool, int count) {
    // A pool that is small enough comes back whole and in its own order; only a larger one is
    // drawn from.
    if (std::ssize(pool) <= count) return pool;
    Users chosen;
    for (int k = 0; k < count; ++k) {
        const auto at = static_cast<size_t>(fw::random(1, static_cast<int>(pool.size())) - 1);
        chosen.push_back(pool[at]);
        // Removing the drawn entry is what prevents a repeat, and it shrinks the range of the next
        // draw.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return chosen;
}

/// A target in the revive area of the robber's own camp takes less damage and deals more.
bool standsInOwnReviveArea(const tables::MineWarfareArea& area) {
    return (ownCamp() == MineWarfareVo::RED && area.cfg_type == 1) ||
           (ownCamp() == MineWarfareVo::BLUE && area.cfg_type == 2);
}

// Works from the weak pointer because the confirmation may be answered long after the tap; a
// player gone by then gives a toast instead of an event.
void challenge(const std::weak_ptr<Role::RoleUser>& target) {
    const auto user = target.lock();
    if (!user) return prompts().toast(mineText(MINE_LINE::FOE_LEFT));
    fw::sendGlobalEvent(GLOBAL_EVENT.ACTIVITY_MINEWARFARE_CHALLENGE, user->vo().id);
}

}  // namespace

// The leader takes one of the three places. With a leader and five others, the result is the
// leader and two drawn; without one, three are drawn. Should several users carry the leader
// status, the last one met is kept and the earlier ones are left out.
Users chooseTargets(const Users& inRange, int ownModel) {
    std::shared_ptr<Role::RoleUser> leader;
    Users others;
    for (const auto& user : inRange) {
        if (!user || user->vo().modelId == ownModel) continue;
        if (has(*user, ROLE_STATUS::FIGHT) || has(*user, ROLE_STATUS::HIDDEN) || has(*user, ROLE_STATUS::PROTECT))
            continue;
        if (has(*user, ROLE_STATUS::KING)) {
            leader = user;
        } else {
            others.push_back(user);
        }
    }
    if (!leader) return drawn(others, MOST_ROWS);
    Users chosen{leader};
    std::ranges::copy(drawn(others, MOST_ROWS - 1), std::back_inserter(chosen));
    return chosen;
}

// The layout's own row is taken out of the list and kept as the pattern for clones. Being
// detached, it survives the clearing of the list in show, and its position still gives the place
// of the first row.
MineChallengeBox::MineChallengeBox(pf::Widget& box) : _box(box), _item(box.child<pf::Widget>("userListView/userItem")) {
    _item->setVisible(false);
    _item->removeFromParent();
    _box.child<pf::Widget>("userListView")->setTouchEnabled(false);
}

int MineChallengeBox::rowCount() const {
    return _rowCount;
}

void MineChallengeBox::show(const MapPoint& point) {
    Util::setShown(_box, true);
    place(point);
    const auto& roles = SceneManager::getInstance().roleManager;
    const int ownModel = Util::getCharacterVO().modelId;
    // The reach goes both ways along x only: a point at 500 takes users from 400 to 600, at
    // whatever height they stand.
    const Users targets = chooseTargets(roles.getUsersByArea(point.x - REACH, point.x + REACH), ownModel);
    _box.child("userListView")->removeAllChildren();
    _rowCount = 0;
    _box.child("notip")->setVisible(targets.empty());
    for (const auto& user : targets) addRow(user);
}

void MineChallengeBox::hide() {
    Util::setShown(_box, false);
    // Far off as well, so that nothing of it lies under a tap on the map.
    _box.setPosition(OFF_SCREEN);
}

// Lifts the box above the point and keeps it inside the screen: a scene x of 50 becomes 140, a y
// of 100 becomes 350. Only the upper edge limits y, since the lift already moves it away from the
// lower one.
void MineChallengeBox::place(const MapPoint& point) {
    pf::Vec2 at = SceneManager::getInstance().bgrManager.changeMapPosToScenePos(point.x, point.y);
    at.y += BOX_LIFT;
    at.x = std::clamp(at.x, EDGE_MARGIN, pf::DESIGN_SIZE.width - EDGE_MARGIN);
    at.y = std::min(at.y, pf::DESIGN_SIZE.height - EDGE_MARGIN);
    _box.setPosition(at);
}

void MineChallengeBox::addRow(const std::shared_ptr<Role::RoleUser>& user) {
    const auto list = _box.child("userListView");
    const auto row = _item->cloneAs<pf::Widget>();
    row->setName("user" + std::to_string(++_rowCount));
    row->setVisible(true);
    const double pitch = list->height() / MOST_ROWS;  // the list holds its most rows in equal steps
    // Rows run downwards from the pattern's place. In a list 300 high the pitch is 100, so the
    // third row stands 200 below the first.
    row->setPosition({_item->x(), _item->y() - pitch * (_rowCount - 1)});
    row->child("icon")->setVisible(has(*user, ROLE_STATUS::KING));
    // The camp shown is derived from the own one, as chooseTargets has already dropped users of
    // the own model.
    const int otherCamp = ownCamp() == MineWarfareVo::RED ? MineWarfareVo::BLUE : MineWarfareVo::RED;
    const auto camp = row->child<pf::Label>("campName");
    camp->setText(campName(otherCamp));
    camp->setTextColor(campColor(otherCamp));
    if (const auto* area = mineAreaAt(user->ui()->x())) row->child<pf::Label>("areaName")->setText(area->cfg_name);
    row->child<pf::Widget>("rubBtn")->setOnTap(makeHandle([this, target = std::weak_ptr(user)] { rob(target); }));
    list->addChild(row);
}

void MineChallengeBox::rob(const std::weak_ptr<Role::RoleUser>& target) {
    const auto user = target.lock();
    // The row may be older than the player's presence: the object can be gone, finalized or off
    // the scene, and all three count as having left.
    if (!user || user->hasFinal() || !user->ui()->parent()) return prompts().toast(mineText(MINE_LINE::FOE_LEFT));
    const auto* area = mineAreaAt(user->ui()->x());
    if (!area) return;
    if (!standsInOwnReviveArea(*area)) return challenge(target);
    Common::MessageBox::show({.text = mineText(MINE_LINE::FOE_REVIVING),
                              .buttons = {BUTTON::OK, BUTTON::CANCEL},
                              .onClose = makeHandle([target](const Answer& answer) {
                                  // Any other answer drops the challenge without a word.
                                  if (answer.button == 1) challenge(target);
                              })});
}

}  // namespace gm::Activity
