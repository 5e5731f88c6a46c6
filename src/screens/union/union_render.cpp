/*
 * Fills one reusable list row from a guild record and sends the player's application or
 * withdrawal. Tap handlers are attached once in the constructor and read the guild held at the
 * moment of the tap, while `show` replaces that guild and its binding. The ranked form adds a
 * number or a crown around the same steps. Three small functions at the end supply the lists that
 * the rows are filled from.
 */
#include "screens/union/union_render.h"

#include <fmt/core.h>

#include "model/core/markup.h"
#include "model/union/union_command.h"
#include "model/union/union_data_proxy.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "screens/union/union_panel.h"
#include "ui/dialogs/message_box.h"
#include "ui/icons/union_icon.h"
#include "ui/node_helpers.h"
#include "ui/popup_layers.h"
#include "ui/ui_style.h"

namespace gm::Union {
namespace {

constexpr char KING_TAG[] = "kingIconTag";

std::string conditionOf(const UnionBaseVo& guild) {
    if (guild.joinType == UnionBaseVo::NEEDS_APPROVAL) return fmt::format("要求主角 {} 级\n需要批准", guild.joinLvl);
    return fmt::format("要求主角 {}级", guild.joinLvl);
}

}  // namespace

// The handlers capture `this`, so the row object must stay at its address while its widgets can be
// tapped. They test `_guild` because a row may hold none.
UnionRender::UnionRender(pf::Widget& item) : _item(&item), _box(item.child<pf::Widget>("content")) {
    _badge = Util::addCentred<UnionIcon>(*_box->child("badge"));
    _rank = _box->child<pf::DigitLabel>("rank");
    _box->setTouchEnabled(true);
    _box->setOnTap([this] { showDeclaration(); });
    _box->child<pf::Widget>("ButtonApply")->setOnTap([this] {
        if (_guild) unionProxy().net().send33003(UnionCommand::APPLY, _guild->id);
    });
    _box->child<pf::Widget>("ButtonCancel")->setOnTap([this] {
        if (_guild) unionProxy().net().send33003(UnionCommand::WITHDRAW, _guild->id);
    });
}

std::shared_ptr<pf::Label> UnionRender::label(std::string_view name) const {
    return _box->child<pf::Label>(name);
}

void UnionRender::setUpTopRow() {
    _rank->setVisible(true);
    for (const char* name : {"badge", "LabelName", "LabelLvl"}) {
        const auto part = _box->child(name);
        // The shift is relative to the present position, so a second call on the same row would
        // move the parts again.
        part->setPosition(part->position().x + _box->child("rankSpace")->width(), part->position().y);
    }
}

void UnionRender::show(const UnionPtr& guild) {
    // Dropped before anything else, even for a null guild: otherwise the previous guild's
    // `applied` would go on switching this row's buttons.
    _bindings.resetScope();
    _guild = guild;
    _box->setVisible(guild != nullptr);
    if (!guild) return;
    label("LabelName")->setText(fmt::format("{} ({} / {}) ", guild->name, guild->memberCount(), guild->memberLimit));
    label("LabelLvl")->setText(fmt::format("Lv.{}", guild->lvl()));
    _badge->setIconId(guild->iconId());
    _badge->setDesc(guild->shortName());
    label("LabelCond")->setText(conditionOf(*guild));
    const auto& proxy = unionProxy();
    _bindings.bind(guild->applied, [this, &proxy](bool applied) {
        // Apply and cancel exclude each other, and a player who has a guild sees neither.
        const bool guildless = !proxy.hasUnion();
        for (const auto& [name, shown] :
             {std::pair{"ButtonApply", !applied && guildless}, std::pair{"ButtonCancel", applied && guildless}}) {
            const auto button = _box->child<pf::Widget>(name);
            Util::setShown(button, shown);
        }
    });
    // Marks the player's own guild; `hasUnion` is tested first because `myUnion()` is dereferenced
    // after it.
    _box->child("ColorPanel")->setVisible(proxy.hasUnion() && proxy.myUnion()->id == guild->id);
}

void UnionRender::showRanked(const UnionPtr& guild, int rank, std::optional<int> kingId) {
    // Writes into the shared guild record, and the sort that puts the king first reads this value.
    if (guild) guild->order = rank;
    show(guild);
    _rank->setText(std::to_string(rank));
    const auto space = _box->child("rankSpace");
    // Rows are reused, so the crown and caption of an earlier fill go first, whichever guild comes
    // now. Without this they would pile up or stay on another guild's row.
    for (const std::string& name : {std::string(KING_TAG), std::string(KING_TAG) + "Text"}) {
        if (const auto crown = space->findChild(name)) crown->removeFromParent();
    }
    const bool king = guild && kingId && *kingId == guild->id;
    // The king's row shows the crown in place of its number, and an empty row shows neither.
    _rank->setVisible(guild && !king);
    if (!king) return;
    const auto crown = space->add<pf::Image>("rank_1.png");
    crown->setName(KING_TAG);
    crown->setScale(0.9);
    crown->setAnchor(pf::anchor::Center);
    crown->setPosition(space->child("crownAt")->position());
    const auto caption =
        space->add<pf::Label>("王者公会", pf::TextStyle{.fontSize = 20, .color = Util::colorWithId(FONT_COLOR::BROWN)});
    caption->setName(std::string(KING_TAG) + "Text");
    caption->setAnchor(pf::anchor::Top);
    caption->setPosition(space->child("crownTextAt")->position());
}

void UnionRender::showDeclaration() const {
    if (!_guild) return;
    // The text was written by a player, so it is escaped to keep its characters from being read as
    // the box's markup.
    Common::TipBox::show(
        {.text = escapeMarkup(_guild->desc(), PLAYER_TEXT), .buttons = {BUTTON::OK}, .title = "公会宣言"},
        popupParent(fw::Layer::Popup));
}

const UnionList& adviceRows() {
    return unionProxy().getAdviceList();
}

const UnionList& searchRows() {
    return unionProxy().searchList();
}

const UnionList& topRows() {
    return unionProxy().getTopList();
}

}  // namespace gm::Union
