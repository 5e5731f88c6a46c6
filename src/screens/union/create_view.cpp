/*
 * Collects a name, a short name and a badge for a new guild, checks them and sends them once the
 * player confirms the price. The edit boxes and the badge hold the input themselves; the view
 * keeps no copy. onTouchOK goes on only if checkEnableCreate finds no fault and enough crystals,
 * and the request leaves from the callback of its confirmation.
 */
#include "screens/union/create_view.h"

#include <fmt/core.h>

#include "model/core/character_data_proxy.h"
#include "model/core/prompts.h"
#include "model/core/spending.h"
#include "model/core/word_filter.h"
#include "model/union/union_command.h"
#include "model/union/union_config.h"
#include "model/union/union_data_proxy.h"
#include "platform/layout/layout.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/label.h"
#include "ui/icons/union_icon.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Union {
namespace {

// Both limits count bytes, not characters. In UTF-8 a common Chinese character takes 3 bytes, so
// 18 bytes hold six of them and 3 bytes hold one, or three ASCII letters.
constexpr std::size_t LONGEST_NAME_BYTES = 18;
constexpr std::size_t LONGEST_SHORT_NAME_BYTES = 3;

}  // namespace

// The order of the tests decides which message is seen: a name that is both flagged and too long
// is reported for its words. The test for emptiness must stay ahead of front(), which needs at
// least one character. Only the ASCII digits are refused as a first character; a full-width digit
// passes.
std::optional<std::string> nameFault(const std::string& name) {
    if (Context::filterWords(name).flagged) return "公会名称中不能包含敏感词汇";
    if (name.empty()) return "公会名称不允许为空";
    if (name.size() > LONGEST_NAME_BYTES) return "公会名称超过限制";
    if (name.front() >= '0' && name.front() <= '9') return "公会名称不能以数字开头";
    return std::nullopt;
}

std::string withoutBlanks(std::string_view text) {
    std::string kept;
    for (const char letter : text) {
        // The cast is needed because isspace is undefined for negative values, which the bytes of
        // a Chinese character are where char is signed. In the default C locale only ASCII blanks
        // are dropped, so " ab c" becomes "abc" while an ideographic space stays.
        if (!std::isspace(static_cast<unsigned char>(letter))) kept += letter;
    }
    return kept;
}

std::optional<std::string> shortNameFault(const std::string& shortName) {
    if (Context::filterWords(shortName).flagged) return "公会简称中不能包含敏感词汇";
    if (shortName.empty()) return "简称不允许为空";
    if (shortName.size() > LONGEST_SHORT_NAME_BYTES) return "简称超过限制";
    return std::nullopt;
}

CreateView::CreateView(pf::Widget& panelLayer) : UnionPanel(panelLayer) {
    adopt(pf::loadLayout("ui/new_unioncreate.json"));
    // 44 high where a phone's box was 33: a tap target is no smaller.
    _name = root()->child<pf::EditBox>("ImageName/input");
    _name->setPlaceholder("输入公会名称");
    _shortName = root()->child<pf::EditBox>("ImageShortName/input");
    _shortName->setPlaceholder("输入公会简称");
    for (const auto& box : {_name, _shortName}) box->setPlaceholderColor(Util::colorWithId(FONT_COLOR::WHITE));
    _badge = Util::addCentred<UnionIcon>(*root()->child("IconLayer"));
    root()->child<pf::Label>("Image_8/Label_10")->setText(std::to_string(Config::CREATE_COST));

    root()->child<pf::Widget>("ButtonCreate")->setOnTap(makeHandle([this] { onTouchOK(); }));
    root()->child<pf::Widget>("ButtonSelectIcon")->setOnTap(makeHandle([this] { onTouchSelectIcon(); }));
    _name->setOnEdit(makeHandle([this](pf::EditEvent event) {
        if (event == pf::EditEvent::Returned) _name->setText(withoutBlanks(_name->text()));
    }));
    _shortName->setOnEdit(makeHandle([this](pf::EditEvent event) {
        if (event != pf::EditEvent::Returned) return;
        // The badge carries the short name, so it is given the stripped text once the edit has
        // returned, not at each keystroke.
        _shortName->setText(withoutBlanks(_shortName->text()));
        _badge->setDesc(_shortName->text());
    }));
}

bool CreateView::checkEnableCreate() {
    const auto fault = nameFault(withoutBlanks(_name->text()));
    // The short name is looked at only when the name has no fault, so one message is shown at a
    // time. Both texts are stripped here too, so the check does not depend on the edit handlers
    // having run.
    const auto shortFault = fault ? fault : shortNameFault(withoutBlanks(_shortName->text()));
    if (shortFault) {
        prompts().toast(*shortFault);
        return false;
    }
    // A player with exactly the cost may go on. With less, the way to a recharge is offered, and
    // the attempt ends here whatever the answer.
    if (fw::getDataProxy<Character::CharacterDataProxy>().getDiamondCount() < Config::CREATE_COST) {
        prompts().confirm({.text = "水晶不足，是否前往充值？",
                           .buttons = {BUTTON::OK, BUTTON::CANCEL},
                           .onClose =
                               [](const Answer& answer) {
                                   if (answer.button == 1) Util::addCharge();
                               },
                           .title = "水晶不足"});
        return false;
    }
    return true;
}

void CreateView::onTouchOK() {
    if (!checkEnableCreate()) return;
    const std::string text =
        fmt::format("确认要花费 {} 水晶，创建名为 {}的公会吗？", Config::CREATE_COST, _name->text());
    prompts().confirm({.text = text,
                       .buttons = {BUTTON::OK, BUTTON::CANCEL},
                       .onClose = makeHandle([this](const Answer& answer) {
                           if (answer.button != 1) return;
                           unionProxy().net().send33002(withoutBlanks(_name->text()), withoutBlanks(_shortName->text()),
                                                        _badge->iconId());
                       }),
                       .title = "创建公会"});
}

void CreateView::onTouchSelectIcon() {
    // The create button lies below: the chooser rises beside its own button and leaves it free.
    const pf::Vec2 corner = chooserCorner(*root()->child("ButtonSelectIcon"), ChooserRise::FromFoot);
    // The chosen icon is kept in the badge alone, from which onTouchOK reads it when the request
    // is sent.
    UnionIconList::show(corner.x, corner.y, makeHandle([this](int iconId) { _badge->setIconId(iconId); }));
}

}  // namespace gm::Union
