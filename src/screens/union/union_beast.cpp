/*
 * Draws the beast tab from the shared beast record and turns taps on it into requests. The
 * constructor sends a request, wires the buttons and signals and draws what the record already
 * holds; after that each beastInfoUpdate redraws the whole tab through updateView. A tap on
 * fostering or hiring is checked against the record first, then confirmed by the player, then
 * sent; the record itself is not changed here. The two cooldowns run on one-second timers that
 * updateView starts and that end themselves once their cooldown is over.
 */
#include "screens/union/union_beast.h"

#include <array>

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/union/union_beast_command.h"
#include "model/union/union_data_proxy.h"
#include "platform/layout/layout.h"
#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"
#include "tables/t_union_beast_level_table.h"
#include "ui/dialogs/message_box.h"
#include "ui/node_helpers.h"
#include "ui/popup_layers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"

namespace gm::Union {
namespace {

constexpr char TEXTS[] = "txtunionbeast";
constexpr double TEXT_SIZE = 18;
constexpr double HIRE_PRICE_RAISED = 64;
constexpr double HIRE_PRICE_CENTRED = 50;

namespace LINE {
constexpr int FOSTER_COUNT = 100;
constexpr int FOSTER_CD = 101;
constexpr int HIRE_CD = 102;
constexpr int HIRE_PRICE = 103;
constexpr int COOLING = 104;
constexpr int NOT_KING = 105;
constexpr int HIRE_LEVEL = 106;
constexpr int HIRED = 107;
constexpr int RULES = 109;
constexpr int NO_CONTRIBUTION = 26;
constexpr int HIRED_ALREADY = 27;
constexpr int HIRE_CONFIRM = 113;
}  // namespace LINE

/// The confirmation line of each kind of fostering.
constexpr std::array<int, 3> FOSTER_CONFIRM = {110, 111, 112};
// Indexed by type - 1, as is FOSTER_CONFIRM. The name completes the layout's node names: type 2
// reads "adv" and so finds Button_adv, Label_advPrice and Image_advMoney.
constexpr std::array<const char*, 3> FOSTER_NAMES = {"nor", "adv", "god"};

using Attribute = int tables::UnionBeastLevel::*;
// The position in this list is the row on screen: entry 0 fills Label_attr1, Label_currVal1 and
// Label_netxVal1. Reordering moves the rows, and a tenth entry would need its three labels in the
// layout. The member pointer lets updateAttr read the matching column of a level row.
constexpr std::array<std::pair<const char*, Attribute>, 9> ATTRIBUTES = {{
    {"patk", &tables::UnionBeastLevel::patk},
    {"matk", &tables::UnionBeastLevel::matk},
    {"pdef", &tables::UnionBeastLevel::pdef},
    {"mdef", &tables::UnionBeastLevel::mdef},
    {"hp", &tables::UnionBeastLevel::hp},
    {"crit", &tables::UnionBeastLevel::crit},
    {"re_crit", &tables::UnionBeastLevel::re_crit},
    {"block", &tables::UnionBeastLevel::block},
    {"re_block", &tables::UnionBeastLevel::re_block},
}};

UnionBeastVo& beast() {
    return unionProxy().unionBeastVo;
}

constexpr Util::TextFile<> line{TEXTS};

// Runs onOk for button 1 alone; another answer drops the request without a message.
void ask(const std::string& text, std::function<void()> onOk) {
    prompts().confirm({.text = text, .buttons = {BUTTON::OK, BUTTON::CANCEL}, .onClose = [onOk](const Answer& answer) {
                           if (answer.button == 1) onOk();
                       }});
}

/// A rich text that hangs from the holder's top left corner.
std::shared_ptr<RichTextField> addTextTo(pf::Node& holder) {
    const auto text = holder.add<RichTextField>();
    text->setPosition(0, holder.height());
    return text;
}

}  // namespace

UnionBeast::UnionBeast(pf::Widget& panelLayer) : UnionPanel(panelLayer) {
    adopt(pf::loadLayout("ui/new_union_beast.json"));
    unionProxy().unionBeastNet().send36100();

    _fosterCount = addTextTo(*root()->child("fosterBox/fosterCount"));
    const auto rules = root()->child("rules");
    const auto link = UiFactory::createUnderLineText("玩法说明", {.wordSize = TEXT_SIZE}, [] {
        Common::TipBox::show({.text = line(LINE::RULES), .buttons = {BUTTON::OK}}, popupParent(fw::Layer::Popup));
    });
    rules->addChild(link);
    // Half the holder plus half the link: heights of 40 and 20 give y 30, the top edge of a link
    // centred on 20.
    link->setPosition(0, rules->height() / 2 + link->getSize().height / 2);
    for (int type = UnionBeastVo::NOR; type <= UnionBeastVo::GOD; ++type) {
        const std::string name = FOSTER_NAMES[type - 1];
        label("Label_" + name + "Price")->setText(std::to_string(UnionBeastVo::getFosterCost(type).amount));
        const auto currency = root()->child<pf::Image>("Image_" + name + "Money");
        // A cost that is not in GOLD gets the second picture, whatever its currency is.
        currency->setPicture(UnionBeastVo::getFosterCost(type).currency == UnionBeastVo::GOLD ? "jinbi.png"
                                                                                              : "shuijing.png");
        // The type is captured by value, so each button keeps its own kind after the loop has
        // moved on.
        root()->child<pf::Widget>("Button_" + name)->setOnTap(makeHandle([this, type] { onTouchFoster(type); }));
    }
    for (std::size_t index = 0; index < ATTRIBUTES.size(); ++index)
        label(fmt::format("Label_attr{}", index + 1))->setText(Context::getAttrTxt(ATTRIBUTES[index].first));
    root()->child<pf::Widget>("Button_hire")->setOnTap(makeHandle([this] { onTouchHire(); }));
    // Neither handler runs at binding. The first drawing is the explicit updateView below, and an
    // immediate hireSucc would announce a hire that has not happened.
    bind(
        beast().beastInfoUpdate, [this] { updateView(); }, fw::CallNow::No);
    bind(
        beast().hireSucc, [this] { prompts().toast(line(LINE::HIRED, {_needContribute})); }, fw::CallNow::No);
    updateView();
}

std::shared_ptr<pf::Label> UnionBeast::label(std::string_view name) const {
    return root()->child<pf::Label>(name);
}

void UnionBeast::updateView() {
    const auto& record = beast();
    const int nextExp = record.nextExp();
    // With no next experience step the bar is full, which also avoids dividing by zero. Otherwise
    // 50 of 200 gives 25; the 100.0 keeps the division from being cut to whole numbers.
    root()->child<pf::LoadingBar>("expBar")->setPercent(nextExp > 0 ? 100.0 * record.exp / nextExp : 100);
    label("expBar/value")->setText(fmt::format("{}/{}", record.exp, nextExp));
    label("Label_beastLv")->setText(fmt::format("Lv.{}", record.lv));
    _fosterCount->setText(line(LINE::FOSTER_COUNT, {record.fosterCount, UnionBeastVo::FOSTER_COUNT}), 400, TEXT_SIZE,
                          LCColor::WHITE);
    // Kept apart from the record because the hire confirmation and the success toast both quote
    // the price last drawn here.
    _needContribute = record.contribute;
    label("Label_hirePrice")->setText(line(LINE::HIRE_PRICE, {_needContribute}));
    toggleElements();
    updateCdTimer();
    updateAttr();
}

void UnionBeast::toggleElements() {
    const auto& record = beast();
    const bool max = record.isMaxLv();
    // Buttons, prices and currency pictures go together, once the count reaches FOSTER_COUNT or
    // the beast is at its top level. A running cooldown does not hide them; onTouchFoster answers
    // such a tap with a toast.
    const bool showFoster = record.fosterCount < UnionBeastVo::FOSTER_COUNT && !max;
    root()->child("Label_maxLevel")->setVisible(max);
    // At the top level only a running cooldown is left to show in the box.
    root()->child("fosterBox")->setVisible(!max || record.isInFosterCD());
    _fosterCount->setVisible(!max);
    for (const char* name : FOSTER_NAMES) {
        const auto button = root()->child<pf::Widget>(std::string("Button_") + name);
        Util::setShown(button, showFoster);
        label(std::string("Label_") + name + "Price")->setVisible(showFoster);
        root()->child(std::string("Image_") + name + "Money")->setVisible(showFoster);
    }
    root()->child("Label_nextAttr")->setVisible(!max);
    // Counts from 1 to match the label names directly, where the other loops over ATTRIBUTES count
    // from 0 and add 1.
    for (std::size_t index = 1; index <= ATTRIBUTES.size(); ++index)
        label(fmt::format("Label_netxVal{}", index))->setVisible(!max);
}

void UnionBeast::updateCdTimer() {
    // Runs on each update of the record, so a timer that is already going is left alone and picks
    // up changed values on its next tick. The direct call after starting shows the text at once
    // instead of a second later.
    if (beast().isInFosterCD() && !_fosterCdTimer.isRunning()) {
        _fosterCdTimer = every(1, [this] { updateFosterCd(); });
        updateFosterCd();
    }
    if (beast().isInHireCD() && !_hireCdTimer.isRunning()) {
        _hireCdTimer = every(1, [this] { updateHireCd(); });
        updateHireCd();
    }
    const auto price = label("Label_hirePrice");
    // The price moves up to make room for the hire cooldown text. updateHireCd moves it back when
    // the cooldown ends between two updates of the record.
    price->setPosition(price->position().x, beast().isInHireCD() ? HIRE_PRICE_RAISED : HIRE_PRICE_CENTRED);
}

void UnionBeast::updateFosterCd() {
    if (!beast().isInFosterCD()) {
        if (_fosterCdText) _fosterCdText->setVisible(false);
        // Assigning an empty timer stops the ticking and lets updateCdTimer start a new one for
        // the next cooldown.
        _fosterCdTimer = {};
        // toggleElements left the box visible at the top level just for this countdown, so it must
        // go when the countdown does.
        if (beast().isMaxLv()) root()->child("fosterBox")->setVisible(false);
        return;
    }
    // The text is made on the first cooldown and then reused, hence the null check in the branch
    // above.
    if (!_fosterCdText) _fosterCdText = addTextTo(*root()->child("fosterBox/fosterCd"));
    _fosterCdText->setVisible(true);
    _fosterCdText->setText(line(LINE::FOSTER_CD, {beast().fosterCD()}), 400, TEXT_SIZE, LCColor::WHITE);
}

void UnionBeast::updateHireCd() {
    if (!beast().isInHireCD()) {
        if (_hireCdText) _hireCdText->setVisible(false);
        _hireCdTimer = {};
        const auto price = label("Label_hirePrice");
        price->setPosition(price->position().x, HIRE_PRICE_CENTRED);
        return;
    }
    if (!_hireCdText) _hireCdText = addTextTo(*root()->child("hireCd"));
    _hireCdText->setVisible(true);
    _hireCdText->setText(line(LINE::HIRE_CD, {beast().hireCD()}), 400, TEXT_SIZE, LCColor::BROWN);
}

void UnionBeast::updateAttr() {
    const auto& record = beast();
    const auto* current = tables::find(&tables::UnionBeastLevel::level, record.lv);
    // Level 4 reads rows 4 and 5. At the top level no next row is looked up, and a row that is not
    // found leaves its labels blank.
    const auto* next = record.isMaxLv() ? nullptr : tables::find(&tables::UnionBeastLevel::level, record.lv + 1);
    for (std::size_t index = 0; index < ATTRIBUTES.size(); ++index) {
        const Attribute column = ATTRIBUTES[index].second;
        label(fmt::format("Label_currVal{}", index + 1))->setText(current ? std::to_string(current->*column) : "");
        label(fmt::format("Label_netxVal{}", index + 1))->setText(next ? std::to_string(next->*column) : "");
    }
}

void UnionBeast::onTouchFoster(int type) {
    const auto& record = beast();
    if (record.isInFosterCD()) return prompts().toast(line(LINE::COOLING));
    // A failed money check ends the tap here without a toast from this method.
    if (!UnionBeastVo::fosterMoneyEnough(type)) return;
    // The values fill the line's placeholders by position: contribution, guild experience, beast
    // experience, cost. Their order must agree with the text.
    const std::string text = line(FOSTER_CONFIRM.at(type - 1),
                                  {record.getFosterGainUnionContribute(type), record.getFosterGainUnionExp(type),
                                   UnionBeastVo::getFosterAddExp(type), UnionBeastVo::getFosterCost(type).amount});
    // The callback holds the type and not the tab, so it does not depend on the tab still being
    // open when the player answers.
    ask(text, [type] { unionProxy().unionBeastNet().send36101(type); });
}

void UnionBeast::onTouchHire() {
    const auto& record = beast();
    const auto& me = Util::getCharacterVO();
    // The checks run from the guild to the player's level, contribution and finally the cooldown;
    // the first that fails gives its reason and ends the tap, so no confirmation opens for a hire
    // that is known to be refused.
    if (!unionProxy().judgeMeKingUnion()) return prompts().toast(line(LINE::NOT_KING));
    if (me.level() < UnionBeastVo::HIRE_LEVEL)
        return prompts().toast(line(LINE::HIRE_LEVEL, {UnionBeastVo::HIRE_LEVEL}));
    if (me.guildDonate < record.contribute) return prompts().toast(line(LINE::NO_CONTRIBUTION));
    if (record.isInHireCD()) return prompts().toast(line(LINE::HIRED_ALREADY));
    ask(line(LINE::HIRE_CONFIRM, {_needContribute}), [] { unionProxy().unionBeastNet().send36102(); });
}

}  // namespace gm::Union
