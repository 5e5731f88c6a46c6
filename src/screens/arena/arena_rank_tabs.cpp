/*
 * Fills the ranking tab with its recycled rows, and the tab of the player's own band. The ranking
 * tab works in a cycle: an arrow raises the freezing layer, moves the browsed band by one step and
 * asks for that band's rows by its minimum score; setRankListData takes the answer, lifts the
 * layer and draws the rows, the band's name and its icon. The player's own score comes separately
 * through setRankScore, in both tabs. Bands are turned into steps 0 to 15 so that an arrow can
 * simply add or subtract one.
 */
#include "screens/arena/arena_rank_tabs.h"

#include <algorithm>

#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/markup.h"
#include "model/core/util.h"
#include "platform/actions/actions.h"
#include "platform/layout/layout.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/label.h"
#include "screens/arena/band_rewards.h"
#include "tables/t_arena_table.h"
#include "ui/dialogs/freezing_view.h"
#include "ui/icons/arena_icon.h"
#include "ui/icons/item_icon.h"
#include "ui/icons/union_icon.h"
#include "ui/lists/circle_list_view.h"
#include "ui/node_helpers.h"
#include "ui/pools/image_pools.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"

namespace gm::Arena {
namespace {

constexpr double GLOW_TURN_SECONDS = 2;
constexpr double BLOCK_AFTER_SECONDS = 0.3;
constexpr int NEXT_ICON_EXTRA = 5;
constexpr double TAB_ICON_SCALE = 0.8;
constexpr double NEXT_ICON_SCALE = 0.55;  // so that it stays inside the next band's card
constexpr pf::Size RANK_DIGIT{33, 64};
constexpr double RANK_DIGIT_SCALE = 0.55;
constexpr double NAME_SIZE = 20;
constexpr double NAME_WIDTH = 180;
constexpr int LADDER_GRADES = 5;
constexpr char NAME_FIELD[] = "nameField";
constexpr char RANK_DIGITS[] = "rankDigits";
constexpr char BADGE[] = "badge";

/// The sixteen bands from the lowest, as steps 0 to 15.
int stepOf(Grade band) {
    // Within a grade a smaller lvl is the higher band: grade 1 lvl 3 is step 0, grade 2 lvl 1 is 3
    // + 3 - 1 = 5, grade 5 lvl 1 is 14. The throne is one step whatever its lvl, and grade 0 is
    // clamped to step 0.
    if (band.grade >= Grade::THRONE) return 15;
    return std::clamp((band.grade - 1) * 3 + 3 - band.lvl, 0, 14);
}

// The inverse of stepOf: step 5 gives grade 5 / 3 + 1 = 2 and lvl 3 - 2 = 1.
Grade bandOfStep(int step) {
    if (step >= 15) return {Grade::THRONE, 3};
    return {step / 3 + 1, 3 - step % 3};
}

// Runs until the node's actions are stopped, which both tabs do in finalize.
void turnForever(pf::Node& glow) {
    glow.runAction(pf::repeatForever(pf::rotateBy(GLOW_TURN_SECONDS, 360)));
}

std::shared_ptr<AreanIcon> addIcon(pf::Node& parent, pf::Vec2 at, int score, double scale = TAB_ICON_SCALE) {
    auto icon = parent.add<AreanIcon>();
    icon->setSource(score);
    icon->setPosition(at);
    icon->setScale(scale / AreanIcon::GRADE_SCALE);
    return icon;
}

std::string bandName(int score) {
    const Grade band = ArenaDataProxy::getGradeIdxByCupCount(score);
    return ArenaDataProxy::getGradeName(band.grade, band.lvl);
}

}  // namespace

// The rows

pf::WidgetPtr RankList::getDefaultItem() {
    return pf::loadLayout("ui/new_arena_rank_item.json");
}

// Runs once for a row widget, before it has data. The digits get a name here because setDataToItem
// finds them by it on each later fill.
void RankList::initItemComponents(pf::Widget& item, std::function<void(const pf::Widget&)> onTouch) {
    const auto place = item.child<pf::Widget>("PosRank");
    const auto digits = pf::make<pf::DigitLabel>("", fw::ImageNumPool::PATH_RED, RANK_DIGIT, '0');
    digits->setName(RANK_DIGITS);
    digits->setScale(RANK_DIGIT_SCALE);
    digits->setAnchor(pf::anchor::Center);
    digits->setPosition(place->position());
    item.addChild(digits);
    item.setTouchEnabled(true);
    // The touch passes the widget and no index, since a recycled widget stands for different
    // players in turn. The widget holds this handler itself, so the reference to it stays good.
    item.setOnTap([&item, onTouch = std::move(onTouch)] { onTouch(item); });
}

// Null counts as an empty ranking.
int RankList::getDataNumber(const std::vector<RankVo>* data) {
    return data ? static_cast<int>(data->size()) : 0;
}

void RankList::setDataToItem(pf::Widget& item, const RankVo& row) {
    item.child("ImgBg")->setVisible(Util::getCharacterVO().isMe(row.userId));
    const auto namePlace = item.child<pf::Widget>("PosName");
    // A recycled row still holds the name of the player it showed before; without the removal the
    // names would pile up.
    namePlace->removeChildByName(NAME_FIELD);
    // The name goes into a text field that reads markup, so a player's own characters are escaped
    // to be shown as typed.
    const auto name =
        UiFactory::createUnderLineText(escapeMarkup(row.userName), {.wordSize = NAME_SIZE, .maxLength = NAME_WIDTH});
    name->setName(NAME_FIELD);
    // Centres a field that hangs down from its position: in a place 30 high, a text 20 high starts
    // at 25 and ends at 5.
    name->setPosition({0, (namePlace->height() + name->getSize().height) / 2});
    namePlace->addChild(name);
    item.child<pf::DigitLabel>(RANK_DIGITS)->setText(row.rankNum);
    item.child<pf::Label>("LabCupCount")->setText(std::to_string(row.rankScore));
    item.child<pf::Label>("AttackVal")->setText(std::to_string(row.attWinCount));
    item.child<pf::Label>("DefenseVal")->setText(std::to_string(row.defWinCount));

    const auto badgePlace = item.child<pf::Widget>("PosUnion");
    badgePlace->removeChildByName(BADGE);
    // A single space also counts as no union. The old badge is already gone by now, so such a row
    // shows none.
    if (!row.unionName.empty() && row.unionName != " ") {
        const auto badge = Util::addCentred<Union::UnionIcon>(*badgePlace, false);
        badge->setName(BADGE);
        badge->setIconId(row.unionIconId);
        badge->setDesc(row.unionSName);
    }
    const auto change = item.child<pf::Label>("RankFall");
    // The number carries no sign, the arrows tell the direction: 3 shows 3 with ImgUp, -3 shows 3
    // with ImgDown, and 0 shows a blank with neither.
    change->setText(row.rankFall == 0 ? " " : std::to_string(std::abs(row.rankFall)));
    item.child("ImgUp")->setVisible(row.rankFall > 0);
    item.child("ImgDown")->setVisible(row.rankFall < 0);
}

// The ranking

RankTabI::RankTabI() : _ui(pf::loadLayout("ui/new_arena_rank_tab_1.json")) {
    Common::ListDelegate delegate{
        .getDefaultItem = &RankList::getDefaultItem,
        .getItemNumber = [this] { return RankList::getDataNumber(&_rankList); },
        .initializeItem =
            [this](pf::Widget& item, int) {
                RankList::initItemComponents(
                    item, makeHandle([this](const pf::Widget& touched) {
                        // The touched widget is looked up in _rowIds to learn whom it shows now. A
                        // row not yet filled, or the player's own, does nothing.
                        const auto found = _rowIds.find(&touched);
                        if (found == _rowIds.end() || Util::getCharacterVO().isMe(found->second)) return;
                        fw::sendGlobalEvent(GLOBAL_EVENT.CHECK_FRIEND_DETIAL, found->second);
                    }));
            },
        .setDataToItem =
            [this](pf::Widget& item, int index) {
                // List indices start at 1, so index 1 shows _rankList[0]; one outside the rows
                // leaves the widget as it was.
                if (index < 1 || index > std::ssize(_rankList)) return;
                const RankVo& row = _rankList[index - 1];
                // Written anew on each fill, so a touch finds the player now shown and not the one
                // before him.
                _rowIds[&item] = row.userId;
                RankList::setDataToItem(item, row);
            },
    };
    _list = Common::CircleListView::addTo(*_ui->child<pf::Widget>("ImgBg2/list"), std::move(delegate));
    const auto previous = _ui->child<pf::Widget>("ImgBg1/ImgPre");
    previous->setOnTap(makeHandle([this] { step(-1); }));
    const auto next = _ui->child<pf::Widget>("ImgBg1/ImgNext");
    next->setOnTap(makeHandle([this] { step(1); }));
    // Only while the answer is still awaited: one applied sooner would leave the layer up for nothing.
    after(BLOCK_AFTER_SECONDS, [this] {
        if (_waiting) Common::FreezingView::openViewShowFreezing();
    });
}

// Called before each request from an arrow. setRankListData undoes both the flag and the layer, so
// a request without an answer leaves the view frozen.
void RankTabI::wait() {
    _waiting = true;
    Common::FreezingView::openViewShowFreezing();
}

void RankTabI::setRankScore(int score) {
    _rankScore = score;
    const Grade next = ArenaDataProxy::getNextGradeByCurrGrade(ArenaDataProxy::getGradeIdxByCupCount(score));
    _ui->child<pf::Label>("ImgBg3/ImgBg4/LabGradeTxts")->setText(ArenaDataProxy::getGradeName(next.grade, next.lvl));
    if (!_nextIcon) {
        const auto place = _ui->child<pf::Widget>("ImgBg3/ImgBg4/LabPos");
        _nextIcon = addIcon(*place->parent(), place->position(),
                            ArenaDataProxy::getMinScoreByGradeData(next) + NEXT_ICON_EXTRA, NEXT_ICON_SCALE);
    }
    // The search runs from the top band down for the first whose minimum the score reaches, which
    // relies on the table rising by min_score. The base of that reverse iterator is the band just
    // above: with minimums 0, 100 and 200, a score of 150 stops at 100 and yields 200.
    const auto bands = tables::all<tables::Arena>();
    const auto reached =
        std::find_if(bands.rbegin(), bands.rend(), [score](const auto* band) { return band->min_score <= score; });
    // A score below every minimum aims at the lowest band. In the top band the base is the end of
    // the table, so there is no next band and no rewards are added.
    const auto target = reached == bands.rend() ? bands.begin() : reached.base();
    if (target == bands.end() || !_rewards.empty()) return;
    _rewards = addBandRewards((*target)->drop_id, *_ui->child("ImgBg3"));
}

void RankTabI::setRankList(std::vector<RankVo> rows) {
    _rankList = std::move(rows);
    // Cleared before the reload, which enters the ids of the new rows; clearing afterwards would
    // lose them and leave the rows dead to touch.
    _rowIds.clear();
    _ui->child("ImgBg2/LabelTips")->setVisible(_rankList.empty());
    _list->reload();
}

void RankTabI::setRankListData(const RankData& data) {
    // The flag falls as soon as an answer is here, so the constructor's delayed call no longer
    // raises the layer if the answer beat it.
    _waiting = false;
    Common::FreezingView::close();
    setRankList(data.ranksList);
    // The band is taken from the answer's own score, which replaces the one that step assumed when
    // it asked.
    _browsed = ArenaDataProxy::getGradeIdxByCupCount(data.score);
    _ui->child<pf::Label>("ImgBg1/LabGradeTxt")->setText(ArenaDataProxy::getGradeName(_browsed.grade, _browsed.lvl));
    _ui->child<pf::Label>("ImgBg1/LabGradeVal")->setText(ArenaDataProxy::getGradeCounts(data.score));
    // The first answer creates the icon and starts the glow; later ones only change the picture,
    // so the turning is not started twice.
    if (_browsedIcon) {
        _browsedIcon->setSource(data.score);
    } else {
        const auto glow = _ui->child<pf::Widget>("ImgBg1/ImgBg");
        _browsedIcon = addIcon(*glow->parent(), glow->position(), data.score);
        turnForever(*glow);
    }
    // Only hides an arrow at either end of the ladder; step is what shows them again.
    if (stepOf(_browsed) == 0) showArrow("ImgPre", false);
    if (_browsed.grade >= Grade::THRONE) showArrow("ImgNext", false);
}

/// The arrows do nothing before the first answer has named a band.
void RankTabI::step(int by) {
    if (_browsed.grade == 0) return;
    const int next = std::clamp(stepOf(_browsed) + by, 0, 15);
    // At either end the clamp gives the same step, as 15 + 1 stays 15, and nothing is asked or
    // frozen.
    if (next == stepOf(_browsed)) return;
    wait();
    _browsed = bandOfStep(next);
    // The band is named to the receiver by its lowest score, not by grade and lvl.
    fw::sendStateEvent(ARENA.ASK_ARENA_RANK_DATA, ArenaDataProxy::getMinScoreByGradeData(_browsed));
    // After a step down there is always a band above, so ImgNext shows without a test, and ImgPre
    // only while a band is left below. A step up mirrors this.
    if (by < 0) {
        showArrow("ImgPre", next > 0);
        showArrow("ImgNext", true);
    } else {
        showArrow("ImgNext", next < 15);
        showArrow("ImgPre", true);
    }
}

void RankTabI::showArrow(const char* name, bool shown) const {
    const auto arrow = _ui->child<pf::Widget>(std::string("ImgBg1/") + name);
    Util::setShown(arrow, shown);
}

void RankTabI::finalize() {
    // The list ends first, then the endless turning of the glow is stopped, and the scope closes
    // last.
    _list->finalize();
    _ui->child("ImgBg1/ImgBg")->stopAllActions();
    endScope();
}

// My band

RankTabII::RankTabII() : _ui(pf::loadLayout("ui/new_arena_rank_tab_2.json")) {
    for (int grade = 1; grade <= LADDER_GRADES; ++grade) {
        // The cups' places are read from the layout, so the marker follows wherever they are
        // drawn.
        _cupXs.push_back(_ui->child("Image_Bg_Down/Image_Cup_" + std::to_string(grade))->x());
    }
}

/// The ladder has cups for grades 1 to 5: the throne's marker stands beyond the master's cup.
void RankTabII::setRankScore(int score) {
    _rankScore = score;
    const auto glow = _ui->child<pf::Widget>("Image_Bg_Top/Image_Cup_Bg");
    if (!_icon) _icon = addIcon(*glow->parent(), glow->position(), score);
    _ui->child<pf::Label>("Image_Bg_Top/Label_Cup_Grade")->setText(bandName(score));
    _ui->child<pf::Label>("Image_Bg_Top/Label_Cup_Num")->setText(ArenaDataProxy::getGradeCounts(score));
    const int grade = ArenaDataProxy::getGradeIdxByCupCount(score).grade;
    const auto marker = _ui->child<pf::Widget>("Image_Bg_Down/Image_Lvl");
    marker->setVisible(true);
    // The gap between the first two cups stands for all. With cups at 100, 200 and so on to 500,
    // grade 3 puts the marker at 300, and the throne, which has no cup, at 500 + 50 = 550.
    const double pitch = _cupXs[1] - _cupXs[0];
    marker->setX(grade <= LADDER_GRADES ? _cupXs[grade - 1] : _cupXs.back() + pitch / 2);
    turnForever(*glow);
}

void RankTabII::finalize() {
    _ui->child("Image_Bg_Top/Image_Cup_Bg")->stopAllActions();
    endScope();
}

}  // namespace gm::Arena
