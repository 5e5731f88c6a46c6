/*
 * Lets the player mark heroes in a list and dismiss them together for soul points, essence and
 * badges. HeroSoulItem holds the heroes and their marks; the check boxes, the preview and the fire
 * button work on it by position in its list. gather adds up the marked heroes for both the preview
 * and the confirmation, and the confirmed ids leave as a global event. The answer, or a hero
 * update, collects the list anew, while the soul total rolls to its new value on a timer.
 */
#include "screens/hero/hero_extract_soul_panel.h"

#include <cmath>

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "model/pack/check_item.h"
#include "platform/layout/layout.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/label.h"
#include "protocol/p17.pb.h"
#include "screens/hero/hero_soul_item.h"
#include "screens/hero/hero_texts.h"
#include "tables/t_partner_growth_table.h"
#include "ui/choices/tab_group.h"
#include "ui/lists/circle_list_view.h"
#include "ui/node_helpers.h"

namespace gm::Hero {
namespace {

// Badge levels follow each other in the item ids: 306001 is level 1 and 306003 is level 3.
constexpr int FIRST_BADGE = 306001;
constexpr int BADGE_LEVELS = 3;

// The results that get a message; onDismissed ignores other values.
enum DismissResult { DISMISSED = 0, ON_LINE_UP = 3, UNDER_CONTRACT = 4, AT_WORK = 5 };

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

// Ties a quality to its check box; the picture beside the box has the same name with "Img" added.
struct SelectAll {
    int quality;
    const char* name;
};
constexpr SelectAll SELECT_ALL[] = {{HeroExtractSoulPanel::WHITE, "allWhite"},
                                    {HeroExtractSoulPanel::GREEN, "allGreen"},
                                    {HeroExtractSoulPanel::BLUE, "allBlue"}};

std::string frame(const char* name) {
    return std::string("frame/") + name;
}

}  // namespace

HeroExtractSoulPanel::HeroExtractSoulPanel() : View(std::string(HERO_EXTRACT_SOUL_PANEL.name), FullScreen) {}

HeroExtractSoulPanel::~HeroExtractSoulPanel() = default;

void HeroExtractSoulPanel::initialize() {
    View::initialize();
    loadLayout("ui/new_hero_soul_panel.json", Layer::Game);
    setModal(true);
    onTap("frame/closeBtn", &HeroExtractSoulPanel::closeView);
    onTap("frame/fireBtn", &HeroExtractSoulPanel::touchOnFire);
    for (const SelectAll& each : SELECT_ALL) {
        const auto box = child<pf::CheckBox>(frame(each.name));
        box->setOnToggle(makeHandle([this, quality = each.quality](bool selected) { selectAll(quality, selected); }));
        onTap(frame(each.name) + "Img", [this, quality = each.quality] { flipAll(quality); });
    }
    addEventHandler(GLOBAL_EVENT.HEROS_UPDATE_INFO, [this] { updateListView(); });
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, &HeroExtractSoulPanel::updateSoul);
    addEventHandler(HEROS_EVENT.HEROS_GROUP_DISMISS_RESPOND, &HeroExtractSoulPanel::onDismissed);

    // The rolling starts from the number on show, so that number has to be the present total
    // before an update arrives.
    _shownSoul = Util::getCharacterVO().soul();
    showSoul(_shownSoul);
    _delegate = std::make_shared<Common::HeroSoulItem>();
    _delegate->selectCallBack = makeHandle([this] { updatePreview(); });
    // Collected before the list is built, because the list asks the delegate for its number of
    // rows.
    _delegate->collect();
    // The list's callbacks hold the delegate weakly: they do not keep it alive, and once it is
    // gone the list has 0 rows.
    const std::weak_ptr<Common::HeroSoulItem> item = _delegate;
    _list = Common::CircleListView::addTo(
        *child("frame/list"), {.getDefaultItem = [] { return pf::loadLayout(Common::HeroSoulItem::LAYOUT); },
                               .getItemNumber = [item] { return item.expired() ? 0 : item.lock()->rowCount(); },
                               .setDataToItem =
                                   [item](pf::Widget& row, int index) {
                                       if (const auto self = item.lock()) self->setDataToItem(row, index);
                                   }});
    _tabs = child("frame/tabHolder")->add<TabGroup>(TabGroup::Names{"英雄"});
    updateListView();
}

void HeroExtractSoulPanel::finalize() {
    // The timer's callback uses this panel, so it must not tick after the panel is finalized.
    _rollTimer.invalidate();
    if (_list) _list->finalize();
    if (_tabs) _tabs->finalize();
}

// The list.

void HeroExtractSoulPanel::updateListView() {
    // The heroes come first, since the reload, the empty state and the preview below all read the
    // new list. With no rows the controls give way to the tip.
    _delegate->collect();
    _list->reload(1);
    const bool empty = _delegate->rowCount() == 0;
    for (const SelectAll& each : SELECT_ALL) {
        Util::setShown(child(frame(each.name)), !empty);
        Util::setShown(child(frame(each.name) + "Img"), !empty);
    }
    child("frame/allCaption")->setVisible(!empty);
    Util::setShown(child("frame/fireBtn"), !empty);
    _list->setTouchEnabled(!empty);
    child("frame/tipLabel")->setVisible(empty);
    updatePreview();
}

void HeroExtractSoulPanel::flipAll(int quality) {
    for (const SelectAll& each : SELECT_ALL) {
        if (each.quality != quality) continue;
        const auto box = child<pf::CheckBox>(frame(each.name));
        // A tap on the picture does not go through the box, so the box is flipped here and its new
        // state passed on to the heroes.
        box->setSelected(!box->isSelected());
        selectAll(quality, box->isSelected());
    }
}

void HeroExtractSoulPanel::selectAll(int quality, bool selected) {
    const HeroList& list = _delegate->list();
    for (size_t position = 0; position < list.size(); ++position) {
        if (list[position]->quality == quality) _delegate->setSelected(position, selected);
    }
    // The cells on screen follow now, the others when they are next filled.
    _list->refresh();
    updatePreview();
}

void HeroExtractSoulPanel::updatePreview() {
    // Uses the same sum as the confirmation, so the two agree for the same marks. Nothing marked
    // leaves the label empty instead of "+0".
    const int soul = gather(*_delegate).soul;
    child<pf::Label>("frame/soulAdd")->setText(soul > 0 ? "+" + std::to_string(soul) : "");
}

// Dismissing.

DismissalReturn HeroExtractSoulPanel::gather(const Common::HeroSoulItem& item) {
    DismissalReturn gains;
    const HeroList& list = item.list();
    for (size_t position = 0; position < list.size(); ++position) {
        if (!item.isSelected(position)) continue;
        const HeroVO& hero = *list[position];
        gains.ids.push_back(hero.id);
        if (hero.quality == PURPLE) ++gains.purple;
        if (hero.quality == ORANGE) ++gains.orange;
        gains.soul += heroes().getHeroSoul(hero.star, hero.quality, hero.level, hero.skills);
        gains.essence += heroes().getHeroEssenceById(hero.id);
        using Growth = tables::PartnerGrowth;
        const Growth* row =
            tables::find(&Growth::id, hero.templateId, &Growth::star, hero.star, &Growth::quality, hero.quality);
        // A hero without a growth row still counts with its id, soul and essence; it just adds no
        // badges.
        if (!row) continue;
        for (const auto& award : row->dismiss_award) {
            // Item 306002 gives level 2 and lands in badges[1]. Awards outside the three badge ids
            // give a level below 1 or above 3 and are skipped, which also guards the array index.
            const int level = award.item_id - FIRST_BADGE + 1;
            if (level >= 1 && level <= BADGE_LEVELS) gains.badges[static_cast<size_t>(level - 1)] += award.count;
        }
    }
    return gains;
}

std::string HeroExtractSoulPanel::confirmText(const DismissalReturn& gains) {
    std::string text = "解雇后所选英雄消失，可获得";
    if (gains.essence > 0) text += fmt::format("培养精华x{}、", gains.essence);
    // Tells whether a separator is due before the next badge and before the soul part. Essence 5,
    // badges 2, 0 and 1 and soul 300 give "培养精华x5、1级徽章x2、3级徽章x1、300魂力值".
    bool badgeWritten = false;
    for (int level = 1; level <= BADGE_LEVELS; ++level) {
        const int count = gains.badges[static_cast<size_t>(level - 1)];
        if (count <= 0) continue;
        if (badgeWritten) text += "、";
        text += fmt::format("{}级徽章x{}", level, count);
        badgeWritten = true;
    }
    if (badgeWritten) text += "、";
    text += fmt::format("{}魂力值，是否确定解雇？", gains.soul);
    // Names the purple and orange heroes among the marked ones, with a separator when both occur.
    if (gains.purple > 0 || gains.orange > 0) {
        text += "\n（所选英雄有";
        if (gains.purple > 0) text += fmt::format("{}个紫色", gains.purple);
        if (gains.purple > 0 && gains.orange > 0) text += "、";
        if (gains.orange > 0) text += fmt::format("{}个橙色", gains.orange);
        text += "英雄）";
    }
    return text;
}

void HeroExtractSoulPanel::touchOnFire() {
    const DismissalReturn gains = gather(*_delegate);
    if (gains.ids.empty()) return prompts().toast("请选择英雄");
    // The ids are copied into the callback, so the confirmed request covers the heroes that the
    // text counted, even if the marks change while the question is open.
    prompts().ask(confirmText(gains), [ids = gains.ids] { fw::sendGlobalEvent(HEROS_EVENT.HEROS_GROUP_DISMISS, ids); });
}

void HeroExtractSoulPanel::onDismissed(const p17::sc_17031& answer) {
    switch (answer.ret()) {
        case DISMISSED:
            prompts().toast(dismissalGainsText(answer.items()));
            updateSoul();
            // The list is collected anew because the dismissed heroes are gone from it; the
            // refusals below leave the list and its marks as they are.
            return updateListView();
        case ON_LINE_UP: return prompts().toast("所选英雄中有上阵英雄");
        case UNDER_CONTRACT: return prompts().toast("所选英雄中有签约英雄");
        case AT_WORK: return prompts().toast("所选英雄中有正在打工的英雄");
        default: return;
    }
}

// The soul points.

void HeroExtractSoulPanel::showSoul(int soul) {
    child<pf::Label>("frame/soulValue")->setText(std::to_string(soul));
}

void HeroExtractSoulPanel::updateSoul() {
    // A roll under way is stopped and the new one goes on from _shownSoul, so two updates in a row
    // do not run two timers on the same number.
    _rollTimer.invalidate();
    const int target = Util::getCharacterVO().soul();
    // Rounded up so that a gain smaller than ROLL_STEPS still moves by 1; a step of 0 would never
    // reach the target.
    const int step = static_cast<int>(std::ceil((target - _shownSoul) / static_cast<double>(ROLL_STEPS)));
    _rollTimer = fw::Timer(
        [this, target, step](const fw::Tick& tick) {
            // Also covers a total that has fallen, which is shown at once without rolling. Because
            // of the rounding the last step can pass the target, and the next tick sets the exact
            // value.
            if (_shownSoul >= target) {
                _shownSoul = target;
                showSoul(target);
                return tick.stop();
            }
            _shownSoul += step;
            showSoul(_shownSoul);
        },
        ROLL_INTERVAL);
    _rollTimer.fire();
}

// The guide.

HeroExtractSoulPanel::Targets HeroExtractSoulPanel::getGuideTargetByChildIndex(const GuideInfo& info) {
    pf::WidgetPtr first;
    if (!info.param.empty()) {
        const int wanted = info.paramNumber();
        const HeroList& list = _delegate->list();
        // Looks for the first hero of the wanted template whose row the list can return; if a row
        // gives no widget, the search goes on with the next match. Without a parameter the target
        // stays null.
        for (size_t position = 0; position < list.size() && !first; ++position) {
            if (list[position]->templateId != wanted) continue;
            // Rows and cells count from 1: position 0 is row 1, cell 1, and position CELLS is row
            // 2, cell 1.
            const int row = static_cast<int>(position) / Common::HeroSoulItem::CELLS + 1;
            const int cell = static_cast<int>(position) % Common::HeroSoulItem::CELLS + 1;
            if (const auto item = _list->getItemByIndex(row))
                first = item->findChild<pf::Widget>("cell" + std::to_string(cell) + "/backImg" + std::to_string(cell));
        }
    }
    // The order is fixed, since the guide picks its targets by index: the hero, the fire button,
    // the close button.
    return getTargetListByIndexList(info,
                                    {first, child<pf::Widget>("frame/fireBtn"), child<pf::Widget>("frame/closeBtn")});
}

}  // namespace gm::Hero
