/*
 * Carries what the compounding tabs share: the life of a tab's node, the busy wait, the success
 * animation, and the panels, count picker and empty tip of the gem and totem tabs. A tab loads its
 * layout into `_ui`, which the base then shows, stacks and finally removes. The free helpers keep
 * no state and write straight to the widgets they are given. The tab remembers one flash by weak
 * pointer, so that a new success or the tab's end can remove it.
 */
#include "screens/compound/compound_tab.h"

#include <fmt/core.h>

#include "model/core/context.h"
#include "model/core/new_lang.h"
#include "model/pack/check_item.h"
#include "ui/dialogs/freezing_view.h"
#include "ui/icons/item_icon.h"
#include "ui/models/effect.h"
#include "ui/motion/text_effect.h"
#include "ui/node_helpers.h"
#include "ui/pickers/num_select.h"
#include "ui/popup_layers.h"
#include "ui/ui_factory.h"
#include "ui/ui_style.h"

namespace gm::Compound {
namespace {

constexpr int TOP_LEVEL_QUALITY = 6;

std::string attributeLine(const tables::AttributeAmount& pair) {
    return fmt::format("{}+{}", Context::getAttrTxt(pair.attribute), pair.amount);
}

}  // namespace

void Tab::setVisible(bool shown, int zOrder) {
    _ui->setZOrder(zOrder);
    Util::setShown(_ui, shown);
}

// The check on `_ui` covers a tab that ends before it has loaded a layout.
void Tab::finalize() {
    removeSuccessFlash();
    endScope();
    if (_ui) _ui->removeFromParent();
}

void Tab::holdBusyUntil(std::function<bool()> ready) {
    Common::FreezingView::openViewShowFreezing();
    // The interval of 0 makes the test run again at each tick. Once it holds, the ticker stops
    // itself, so one wait closes the busy layer once.
    every(0, [ready = std::move(ready)](const fw::Tick& tick) {
        if (!ready()) return;
        prompts().closeBusy();
        tick.stop();
    });
}

std::string compoundTxt(int line) {
    return Common::NewLang::getInstance().getText("txtcompound", line).value_or(" ");
}

StonePanel::StonePanel(pf::Node& panel)
    : root(panel.shared()),
      cell(panel.child<pf::Widget>("Cell")),
      name(panel.child<pf::Label>("StoneName")),
      pro1(panel.child<pf::Label>("StonePro1")),
      pro2(panel.child<pf::Label>("StonePro2")) {}

void StonePanel::show(int templateId, int level, int count,
                      const std::vector<tables::AttributeAmount>& attributes) const {
    cell->removeAllChildren();
    const auto icon = UiFactory::createItemCellWithCountAndLvl(templateId, level, count);
    cell->addChild(icon);
    icon->setPosition(cell->size().center());
    const pf::Color color = Common::UIStyle::qualityColor(Pack::CheckItem::checkQuality(templateId).value_or(1));
    name->setText(Pack::CheckItem::checkName(templateId));
    name->setTextColor(color);
    const auto showPair = [&](pf::Label& label, std::size_t index) {
        // An index past the end writes a blank, so a stone with one pair doesn't keep the second
        // line of the stone shown before it.
        label.setText(index < attributes.size() ? attributeLine(attributes[index]) : " ");
        label.setTextColor(color);
    };
    showPair(*pro1, 0);
    showPair(*pro2, 1);
}

void StonePanel::showTopLevel() const {
    clear();
    name->setText("已达最高等级");
    name->setTextColor(Common::UIStyle::qualityColor(TOP_LEVEL_QUALITY));
}

void StonePanel::clear() const {
    cell->removeAllChildren();
    for (const auto& label : {name, pro1, pro2}) label->setText(" ");
}

std::shared_ptr<Util::UINumSelect> addCountPicker(pf::Widget& anchor) {
    const auto picker = anchor.add<Util::UINumSelect>();
    picker->setTitleTxt("合成数量：");
    picker->toggleBg(false);
    picker->setMaxCount(1);
    picker->titleTxt().setTextColor(Common::UIStyle::fontColor(FONT_COLOR::BROWN).value_or(pf::Color{}));
    return picker;
}

void offerCount(Util::UINumSelect& picker, int count) {
    // A locked picker neither shows nor reports what is written.
    picker.setLock(false);
    // With 5, the maximum and the selection become 5 and the picker stays open. With 0, the old
    // maximum stays, the selection becomes 0 and the picker is locked.
    if (count > 0) picker.setMaxCount(count);
    picker.setSelectCount(count);
    picker.setLock(count <= 0);
}

// The chain is built from its end, because a step needs the handle of the one that follows it.
// When played, the first flash leads to the second, then to the caption, then to `done`. `panel`
// is held by reference until the second flash starts, so it must live as long as the tab.
void Tab::playCompoundSuccess(pf::Node& panel, std::function<void()> done) {
    removeSuccessFlash();
    // The caption plays on the popup layer and may end after the tab is gone.
    const auto caption = makeHandle([finished = makeHandle(std::move(done))] {
        Util::UITextEffect::play(*popupParent(fw::Layer::Popup), "50036_a", {.effectId = "50070_a", .endCb = finished});
    });
    const auto target = makeHandle([this, &panel, caption] {
        const auto flash = Plugin::Effect::addTo(panel, "50035", {810, 357}, 1);
        _flash = flash;
        flash->playOnce(caption);
    });
    const auto flash = Plugin::Effect::addTo(panel, "50034", {629, 363}, 1);
    _flash = flash;
    flash->playOnce(target);
}

void Tab::removeSuccessFlash() {
    // The effect may have gone by itself, in which case the lock gives null and there is nothing
    // to remove.
    if (const auto flash = _flash.lock()) flash->finalize();
    _flash.reset();
}

void showEmptyTip(pf::Widget& view, bool shown) {
    view.child<pf::Widget>("View/LabelTips")->setVisible(shown);
    Util::setShown(view.child<pf::Widget>("View/ButtonGo"), shown);
    // Cleared panels are hidden as well: the tip and its button stand where they would be.
    for (const char* name :
         {"View/StoneInfo1", "View/StoneInfo2", "View/ImageArrow", "View/Label_needCount", "View/PosNumSelect"})
        view.child<pf::Widget>(name)->setVisible(!shown);
}

}  // namespace gm::Compound
