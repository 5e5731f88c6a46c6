/*
 * Lists the heroes that can be dismissed as a group and fills the list's rows, two heroes to a
 * row. collect must run first: it builds _list and the equally long _selectList, where the same
 * position means the same hero. setDataToItem turns a row and cell into such a position, and
 * fillCell draws that hero and wires the cell's touch, which flips the flag and then runs
 * selectCallBack.
 */
#include "screens/hero/hero_soul_item.h"

#include <algorithm>

#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "screens/hero/hero_texts.h"
#include "tables/t_partner_template_table.h"
#include "ui/icons/hero_icon.h"
#include "ui/node_helpers.h"
#include "ui/ui_style.h"

namespace gm::Common {
namespace {

Hero::HeroDataProxy& heroes() {
    return fw::getDataProxy<Hero::HeroDataProxy>();
}

// For cell 2 and the part "name" this gives "cell2/name".
std::string cellPath(int cell, const char* part) {
    return "cell" + std::to_string(cell) + "/" + part;
}

}  // namespace

bool isDismissable(const HeroVO& hero) {
    return hero.position == 0 && !hero.isUnderContract() && hero.contractList.empty() && !hero.isWorking();
}

void HeroSoulItem::collect() {
    _list.clear();
    const HeroList& roster = Util::getCharacterVO().getHerosList();
    // The roster's entry at index 0 is never listed, and null entries are passed over.
    for (size_t i = 1; i < roster.size(); ++i) {
        if (roster[i] && isDismissable(*roster[i])) _list.push_back(roster[i]);
    }
    // Stable, so heroes of equal quality keep their roster order: qualities 3, 1, 3, 2 become 1,
    // 2, 3, 3 with the two 3s in the order they had.
    std::ranges::stable_sort(_list, {}, [](const HeroPtr& hero) { return hero->quality; });
    _selectList.assign(_list.size(), false);
}

void HeroSoulItem::setDataToItem(pf::Widget& row, int index) {
    for (int cell = 1; cell <= CELLS; ++cell) {
        // Row 3 covers positions 4 and 5; with 5 heroes listed, position 5 is past the end, so the
        // second cell is hidden.
        const auto position = static_cast<size_t>(CELLS * (index - 1) + cell - 1);
        if (index < 1 || position >= _list.size()) {
            Util::setShown(row.child<pf::Widget>("cell" + std::to_string(cell)), false);
            row.child<pf::Widget>(cellPath(cell, ("backImg" + std::to_string(cell)).c_str()))->setTouchEnabled(false);
            return;
        }
        fillCell(row, cell, position);
    }
}

void HeroSoulItem::fillCell(pf::Widget& row, int cell, size_t position) {
    const HeroVO& hero = *_list[position];
    // An earlier fill may have hidden this cell and turned its touch off, so both are turned back
    // on.
    row.child("cell" + std::to_string(cell))->setVisible(true);
    const auto back = row.child<pf::Widget>(cellPath(cell, ("backImg" + std::to_string(cell)).c_str()));
    back->setTouchEnabled(true);

    const auto name = row.child<pf::Label>(cellPath(cell, "name"));
    name->setText(hero.abilitytpl ? hero.abilitytpl->name : std::string());
    name->setTextColor(UIStyle::qualityColor(hero.quality));
    row.child<pf::Label>(cellPath(cell, "level"))->setText(Hero::levelAgainstCap(hero));
    row.child<pf::Label>(cellPath(cell, "power"))->setText(std::to_string(hero.estimate));
    row.child<pf::Image>(cellPath(cell, "roleType"))
        ->setPicture(hero.abilitytpl ? Context::getHeroTypePath(hero.abilitytpl->style) : std::string());
    const auto holder = row.child(cellPath(cell, "head"));
    holder->removeAllChildren();
    const auto head = Util::addCentred<Util::UIHeroIcon>(*holder, hero.templateId);
    head->setQuality(hero.quality);
    head->setStar(hero.star);
    row.child<pf::Label>(cellPath(cell, "soul"))
        ->setText(std::to_string(heroes().getHeroSoul(hero.star, hero.quality, hero.level, hero.skills)));
    const auto tick = row.child<pf::CheckBox>(cellPath(cell, "checkBox"));
    // The flag, not the box, holds the tick, so a row reused for another hero shows that hero's
    // own.
    tick->setSelected(_selectList[position]);
    back->setOnTap([weak = weak_from_this(), tick, position] {
        const auto self = weak.lock();
        // Since this touch was wired, the item may have gone or collect may have made the list
        // shorter.
        if (!self || position >= self->_selectList.size()) return;
        tick->setSelected(!tick->isSelected());
        self->_selectList[position] = tick->isSelected();
        if (self->selectCallBack) self->selectCallBack();
    });
}

}  // namespace gm::Common
