/*
 * Splits a fixed number of stars over four selectors and sends the split once none is left. The
 * mode sets the total, the texts and the message sent. Each change of a selector comes back to
 * onCount, which rewrites its title and the remainder and cuts any excess. The remainder is not
 * stored: remaining() derives it from the selectors each time, so the label, the toasts and the
 * action agree.
 */
#include "screens/soul_temple/soul_temple_next_view.h"

#include <array>
#include <numeric>

#include "model/core/prompts.h"
#include "model/soul_temple/soul_temple_command.h"
#include "model/soul_temple/soul_temple_data_proxy.h"
#include "platform/widgets/label.h"
#include "ui/pickers/num_select.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

constexpr double SELECTOR_PITCH = 96;
/// By mode: the floor's own allotment adjusted, then the next floor's.
constexpr std::array<const char*, 2> BTN_TXT{"确定", "前往"};
constexpr std::array<const char*, 2> MONSTER_DESC_TXT{"本层怪物特点", "下一层怪物特点"};

}  // namespace

SoulTempleNextView::SoulTempleNextView(SoulTempleNextArgs args)
    : View(std::string(SOUL_TEMPLE_NEXT_VIEW.name)), _args(args) {}

void SoulTempleNextView::initialize() {
    View::initialize();
    loadLayout("ui/new_soul_temple_next.json");
    const auto& proxy = fw::getDataProxy<SoulTempleDataProxy>();
    const bool adjusting = _args.viewType == SoulTempleNextArgs::ADJUST;
    // Must be known before the selectors are added, since each takes it as its maximum.
    _total = proxy.getLayerStarNumByType(_args.viewType);
    child<pf::Label>("frame/monsterTitle")->setText(MONSTER_DESC_TXT[adjusting ? 0 : 1]);
    child<pf::Label>("frame/monsterDesc")
        ->setText(
            SoulTempleDataProxy::getBuffDescByBuffIDList(adjusting ? proxy.curBuffIDList() : proxy.nextBuffIDList));
    child<pf::Label>("frame/totalRow/total")->setText("总共获得" + std::to_string(_total));
    child("frame/nextDesc")->setVisible(!adjusting);
    for (int type = SoulTempleBuffVo::ATT; type <= SoulTempleBuffVo::HP; ++type) addSelector(type);
    showRemaining();
    const auto action = child<pf::Widget>("frame/btnAction");
    action->child<pf::Label>("text")->setText(BTN_TXT[adjusting ? 0 : 1]);
    onTap(action, &SoulTempleNextView::onAction);
    onTap("frame/close", &SoulTempleNextView::closeView);
}

void SoulTempleNextView::addSelector(int type) {
    const auto place = child("frame/selectors");
    auto selector = place->add<Util::UINumSelect>(0, 0, 1);
    selector->setName("selector" + std::to_string(type));
    // Rows are stacked from the top down: in a place 400 high, type 1 sits at 304 and type 2 at
    // 208.
    selector->setPosition({0, place->height() - SELECTOR_PITCH * type});
    // One selector alone may take the whole total; the limit on their sum is kept by onCount.
    selector->setMaxCount(_total);
    // Types count from 1 and slots from 0. The slot is filled before the callback is set because
    // onCount reads the selector from it.
    _selectors[type - 1] = selector;
    selector->setCallback(makeHandle([this, type](int count) { onCount(type, count); }));
    // Only explains why a press has no effect; it changes no count.
    selector->setPlusBtnCB(makeHandle([this](int) {
        if (remaining() <= 0) prompts().toast("无剩余星数分配");
    }));
    selector->setLoseBtnCB(makeHandle([](int count) {
        if (count == 0) prompts().toast("未分配星数，无法减少");
    }));
}

SoulTempleBuffVo::ByType SoulTempleNextView::counts() const {
    SoulTempleBuffVo::ByType stars{};
    for (std::size_t index = 0; index < stars.size(); ++index) {
        // A selector not added yet counts as 0, so the sum can be taken while they are still being
        // built.
        stars[index] = _selectors[index] ? _selectors[index]->selectCount() : 0;
    }
    return stars;
}

int SoulTempleNextView::remaining() const {
    const auto stars = counts();
    return _total - std::accumulate(stars.begin(), stars.end(), 0);
}

/// The four counts never add up to more than the total: a raise beyond it is cut back.
void SoulTempleNextView::onCount(int type, int count) {
    auto& selector = *_selectors[type - 1];
    // The title shows the bonus, not the stars: 4 stars at a rate of 3 read as + 12%.
    selector.setTitleTxt(std::string(SoulTempleBuffVo::ATT_DESC[type - 1]) + " + " +
                         std::to_string(count * SoulTempleBuffVo::ATT_RATE[type - 1]) + "%");
    showRemaining();
    // With a total of 10 and 7 stars in the other selectors, a raise to 5 leaves -2, so this one
    // is set back to 3.
    if (const int left = remaining(); left < 0) selector.setSelectCount(count + left);
}

void SoulTempleNextView::showRemaining() {
    const int left = remaining();
    const auto label = child<pf::Label>("frame/leftRow/left");
    label->setText("剩余可分配" + std::to_string(left));
    // Red means nothing is left to give out, which is also when the action is accepted.
    label->setTextColor(*Common::UIStyle::fontColor(left <= 0 ? FONT_COLOR::RED : FONT_COLOR::BLUE));
}

/// The view stays open: the command closes it once the server accepts.
void SoulTempleNextView::onAction() {
    // Every star has to be used; a total of 0 passes at once.
    if (remaining() > 0) return prompts().toast("请用完剩余星数");
    auto& net = fw::getDataProxy<SoulTempleDataProxy>().net();
    if (_args.viewType == SoulTempleNextArgs::ADJUST) {
        net.send39117(counts());
    } else {
        net.send39115(counts());
    }
}

}  // namespace gm
