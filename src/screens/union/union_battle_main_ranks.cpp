/*
 * Slides the rank panel in and out and fills its three lists from the shared guild battle record.
 * Bindings made in the constructor turn each change of the record into building, reloading or
 * dropping a list, and the presence of a king decides whether the league list or the list of all
 * guilds has a place. Whether the panel is open is kept in the record, where code outside the
 * panel reads it too, while _sliding keeps a second slide from starting during the first.
 */
#include "screens/union/union_battle_main_ranks.h"

#include "framework/scope.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/markup.h"
#include "model/core/util.h"
#include "model/union/union_battle_command.h"
#include "model/union/union_data_proxy.h"
#include "platform/actions/actions.h"
#include "platform/widgets/label.h"
#include "screens/union/union_panel.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::Union {
namespace {

constexpr double SLIDE_SECONDS = 0.3;
constexpr double COLLAPSE_RATE = 5;
constexpr double NAME_SIZE = 18;
/// A scorer who is no longer in the guild's member list.
constexpr char GONE_MEMBER[] = "已离会成员";

UnionBattleVo& battle() {
    return unionProxy().unionBattleVo;
}

int myUnionId() {
    const auto& proxy = unionProxy();
    return proxy.hasUnion() ? proxy.myUnion()->id : 0;
}

}  // namespace

UnionBattleRender::UnionBattleRender(pf::Widget& item)
    : _value1(item.child<pf::Label>("value1")),
      _value2(item.child<pf::Label>("value2")),
      _value3(item.child<pf::Label>("value3")),
      _nameHolder(item.child<pf::Widget>("nameHolder")),
      _jobPlace(item.child("jobPlace")) {}

// For member rows. They show no rank, so the first label is hidden, and the second, which holds
// the guild's name in the other lists, becomes the job.
void UnionBattleRender::placeJob() {
    _value1->setVisible(false);
    // A member's job takes the place that the layout marks for it.
    _value2->setArea({_jobPlace->width(), _value2->height()});
    _value2->setPosition(_jobPlace->x(), _value2->y());
}

void UnionBattleRender::paint(int fontColor) {
    for (const auto& label : {_value1, _value2, _value3}) label->setTextColor(Util::colorWithId(fontColor));
}

void UnionBattleRender::renderUnion(const UnionScore& guild, int index) {
    // The row's number, counted from 1, is the rank shown; nothing is sorted here, so the record's
    // order must already be that of the ranks.
    _value1->setText(std::to_string(index));
    _value2->setText(guild.name);
    _value3->setText(std::to_string(guild.score));
    paint(guild.id == myUnionId() ? FONT_COLOR::BLUE : FONT_COLOR::WHITE);
}

// Another player's name links to his card, which opens from the row's id; the name itself is never markup.
void UnionBattleRender::renderMyUnionItem(const MemberScore& member) {
    const bool isMe = Util::getCharacterVO().isMe(member.id);
    // A member without a name counts as having left, except the player himself, whose name is then
    // taken from his own character.
    const bool gone = member.name.empty() && !isMe;
    _nameHolder->removeAllChildren();
    const auto name = _nameHolder->add<RichTextField>();
    const std::string shown = isMe && member.name.empty() ? Util::getCharacterVO().name : member.name;
    if (gone)
        name->setText(GONE_MEMBER, _nameHolder->width(), NAME_SIZE, LCColor::BEIGE);
    else if (isMe)
        name->setText(escapeMarkup(shown), _nameHolder->width(), NAME_SIZE, LCColor::BLUE);
    else
        name->setText("@U@@@@" + escapeMarkup(shown) + "@e", _nameHolder->width(), NAME_SIZE, LCColor::WHITE);
    // Centres the text by its upper edge: in a holder 30 high, a text 20 high gets y 15 + 10 = 25.
    name->setPosition(0, _nameHolder->height() / 2 + name->getSize().height / 2);
    // The player's own row and that of a member who has left get no link. The id is captured by
    // value, so the tap does not depend on the member record staying alive.
    if (!isMe && !gone) {
        name->setOnTextTap([id = member.id] { fw::sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, id); });
    }
    _value2->setText(member.job);
    _value3->setText(std::to_string(member.score));
    paint(isMe ? FONT_COLOR::BLUE : FONT_COLOR::WHITE);
}

UnionBattleRankPanel::UnionBattleRankPanel(fw::Scope& owner, pf::Widget& panel,
                                           std::function<void(bool shown)> showCovered)
    : _panel(panel), _showCovered(std::move(showCovered)) {
    // Laid out open; it starts closed, its background out of sight and hidden.
    const auto bg = _panel.child<pf::Widget>("bg");
    // Holds the closed x: with the panel laid out at 0 and a background 224 wide it is -224, and
    // opening adds the 224 again.
    _laidOutX = _panel.x() - bg->width();
    _panel.setPosition(_laidOutX, _panel.y());
    bg->setVisible(false);
    const auto handle = _panel.child<pf::Widget>("handle");
    handle->setOnTouch([this](const pf::Touch& touch) {
        // A drag on the handle works like a tap; further events of the touch are ignored while the
        // slide they started still runs.
        if (touch.phase == pf::TouchPhase::Ended || touch.phase == pf::TouchPhase::Moved) slide();
    });

    auto& record = battle();
    owner.bind(record.kingUnionInfo, [this](const auto& king) { onKingChange(king); });
    owner.bind(record.leagueUnionInfo, [this](const auto&) { onLeagueChange(); });
    owner.bind(record.myUnionInfo, [this](const auto&) { onMyChange(); });
    owner.bind(record.allUnionInfo, [this](const auto&) { onAllChange(); });
}

UnionBattleRankPanel::~UnionBattleRankPanel() = default;

bool UnionBattleRankPanel::isExpanded() const {
    return battle().EXTETND_BTN_STATE == UnionBattleVo::EXPANDED;
}

void UnionBattleRankPanel::showUnionName(const std::string& name) {
    _panel.child<pf::Label>("bg/myLayer/myUnionName")->setText(name);
}

// The map is cleared after the loop rather than erased from within it, which would break the
// iteration. A second call finds no lists and does nothing.
void UnionBattleRankPanel::finalize() {
    for (const auto& [key, list] : _lists) {
        list->finalize();
        list->removeFromParent();
    }
    _lists.clear();
}

void UnionBattleRankPanel::slide() {
    if (_sliding) return;
    auto& record = battle();
    const auto bg = _panel.child<pf::Widget>("bg");
    const bool expanding = record.EXTETND_BTN_STATE == UnionBattleVo::COLLAPSED;
    _sliding = true;
    // On opening, the covered panels hide and the background shows before the move. On closing,
    // both changes wait for onSlideEnd, so the panel stays visible all the way out.
    if (expanding) {
        unionProxy().unionBattleNet().send30106();
        _showCovered(false);
        bg->setVisible(true);
    }
    const double shift = expanding ? bg->width() : 0;
    const auto move = [expanding](pf::Vec2 to) {
        return expanding ? pf::ease(pf::Ease::BackIn, pf::moveTo(SLIDE_SECONDS, to))
                         : pf::ease(pf::Ease::Out, pf::moveTo(SLIDE_SECONDS, to), COLLAPSE_RATE);
    };
    // Set as the slide starts, so isExpanded and the view's timed refresh go by where the panel is
    // heading, not by where it is.
    record.EXTETND_BTN_STATE = expanding ? UnionBattleVo::EXPANDED : UnionBattleVo::COLLAPSED;
    _panel.child("handle/leftArrow")->setVisible(expanding);
    _panel.child("handle/rightArrow")->setVisible(!expanding);
    _panel.stopAllActions();
    // Both targets are counted from the closed x and not from the present one, so repeated slides
    // do not drift.
    _panel.runAction(pf::sequence(move({_laidOutX + shift, _panel.y()}), pf::call([this] { onSlideEnd(); })));
}

void UnionBattleRankPanel::onSlideEnd() {
    _sliding = false;
    if (isExpanded()) return;
    // Out of sight it is also hidden, so that nothing of it takes touches at the screen's edge.
    _panel.child("bg")->setVisible(false);
    _showCovered(true);
}

// Shows one of two layers that share the same place and raises it above the other. The list in the
// layer that hides is dropped; the one in the layer that shows is built by its own handler,
// onLeagueChange or onAllChange.
void UnionBattleRankPanel::onKingChange(const std::optional<UnionKingInfo>& king) {
    const auto kingLayer = _panel.child("bg/kingLayer");
    const auto noKingLayer = _panel.child("bg/noKingLayer");
    kingLayer->setVisible(king.has_value());
    noKingLayer->setVisible(!king.has_value());
    (king ? kingLayer : noKingLayer)->setZOrder(1);
    (king ? noKingLayer : kingLayer)->setZOrder(0);
    if (!king) return dropList(LISTVIEW_TYPE::LEAGUE);
    _panel.child<pf::Label>("bg/kingLayer/kingName")->setText(king->kingUnionName);
    _panel.child<pf::Label>("bg/kingLayer/kingScore")->setText(std::to_string(king->kingUnionScore));
    dropList(LISTVIEW_TYPE::ALL);
}

void UnionBattleRankPanel::onLeagueChange() {
    const auto& league = battle().leagueUnionInfo();
    if (!league) return dropList(LISTVIEW_TYPE::LEAGUE);
    // Count and rows are read from the record at each call, so a reload shows the league as it is
    // then. Rows count from 1 and the record from 0: row 1 takes element 0.
    showList(
        LISTVIEW_TYPE::LEAGUE, *_panel.child<pf::Widget>("bg/kingLayer/leagueList"),
        [] { return battle().leagueUnionInfo() ? static_cast<int>(battle().leagueUnionInfo()->size()) : 0; },
        [](UnionBattleRender& row, int index) {
            row.renderLeagueUnionItem(battle().leagueUnionInfo()->at(static_cast<std::size_t>(index - 1)), index);
        });
}

// A king guild leaves no place for the list of all guilds.
void UnionBattleRankPanel::onAllChange() {
    const auto& all = battle().allUnionInfo();
    if (!all || battle().kingUnionInfo()) return dropList(LISTVIEW_TYPE::ALL);
    showList(
        LISTVIEW_TYPE::ALL, *_panel.child<pf::Widget>("bg/noKingLayer/allList"),
        [] { return battle().allUnionInfo() ? static_cast<int>(battle().allUnionInfo()->size()) : 0; },
        [](UnionBattleRender& row, int index) {
            row.renderAllUnionItem(battle().allUnionInfo()->at(static_cast<std::size_t>(index - 1)), index);
        });
}

void UnionBattleRankPanel::onMyChange() {
    if (!battle().myUnionInfo()) {
        _members.clear();
        return dropList(LISTVIEW_TYPE::MY);
    }
    // The rows read this copy, so count and fill agree with each other until the next change
    // replaces it.
    _members = battle().unionMyList();
    showList(
        LISTVIEW_TYPE::MY, *_panel.child<pf::Widget>("bg/myLayer/myList"),
        [this] { return static_cast<int>(_members.size()); },
        [this](UnionBattleRender& row, int index) {
            // With three members, row 3 reads _members[2]; a row beyond the copy is left as it is.
            if (index >= 1 && index <= static_cast<int>(_members.size()))
                row.renderMyUnionItem(_members[static_cast<std::size_t>(index - 1)]);
        },
        true);
}

void UnionBattleRankPanel::showList(const std::string& key, pf::Widget& holder, std::function<int()> count,
                                    std::function<void(UnionBattleRender&, int)> fill, bool members) {
    // A list that exists keeps the count and fill it was built with, and the ones passed now are
    // discarded. They must therefore look up current data when called, not capture a snapshot.
    if (const auto found = _lists.find(key); found != _lists.end()) return found->second->reload();
    // The lists are 224 wide where a phone's were 296: the open panel then stops short of the town's broadcast bar.
    _lists[key] = Rows::addTo(holder, {.layout = "ui/new_unionbattlerender.json",
                                       .count = std::move(count),
                                       .fill = std::move(fill),
                                       .setUp = members ? [](UnionBattleRender& row) { row.placeJob(); }
                                                        : std::function<void(UnionBattleRender&)>(),
                                       .gap = 0});
}

void UnionBattleRankPanel::dropList(const std::string& key) {
    const auto found = _lists.find(key);
    // Callers need not check first: a key without a list is left alone.
    if (found == _lists.end()) return;
    found->second->finalize();
    found->second->removeFromParent();
    _lists.erase(found);
}

}  // namespace gm::Union
