/*
 * Shows the player's VIP level, the progress to the next one and a page of privileges for each
 * level. onUpdateVipInfo reads the proxy, on opening and on each update event, and feeds the bar,
 * the old player's price, the recharge line and the privilege page. The arrows change only the
 * page, by way of showVipLevelInfo, which keeps the level on display in _showVipLevel.
 */
#include "screens/vip/vip_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/spending.h"
#include "model/core/util.h"
#include "model/gift/gift_routes.h"
#include "model/vip/vip_data_proxy.h"
#include "model/vip/vip_events.h"
#include "model/vip/vip_routes.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "tables/t_vip_function_table.h"
#include "ui/gauges/ui_progress_bar.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_style.h"

namespace gm::Vip {
namespace {

constexpr double PRIVILEGE_WIDTH = 400;
constexpr double PRIVILEGE_FONT = 20;
constexpr double STRIKE_PER_DIGIT = 11;
constexpr int OLD_PLAYER_COLOUR = 15;
constexpr int BAR_STYLE = 4;
constexpr double BAR_FONT = 18;
constexpr double TITLE_GAP = 6;

VipDataProxy& vip() {
    return fw::getDataProxy<VipDataProxy>();
}

void setPicture(const std::shared_ptr<pf::Image>& image, const std::string& picture) {
    image->setPicture(picture);
}

}  // namespace

// Level 0 and below share the badge of level 1. Levels 2 to 4 have their own in the same series,
// so 3 gives 97_97_vip_bg_3.png; above 4 the other series begins, capped at MAX_VIP_LEVEL.
std::string VipView::levelBadge(int level) {
    if (level <= 1) return "97_97_vip_bg_1.png";
    if (level <= 4) return fmt::format("97_97_vip_bg_{}.png", level);
    return fmt::format("134_117_vip_bg_{}.png", std::min(level, MAX_VIP_LEVEL));
}

// Unlike the badge, the number has a picture for level 0, so the clamp starts there.
std::string VipView::levelNumber(int level) {
    return fmt::format("vip_level_{}.png", std::clamp(level, 0, MAX_VIP_LEVEL));
}

VipView::VipView() : View(std::string(VIP_VIEW.name), FullScreen) {}

void VipView::initialize() {
    loadLayout("ui/new_vip.json");
    setModal(true);
    const auto frame = child("frame_layer/image_jinDu");
    _progress = Util::addCentred<Util::UIProgressBar>(
        *frame,
        Util::UIProgressBar::Conf{.fro = "hero_lanjindutiao.png", .fontStyle = BAR_STYLE, .fontSize = BAR_FONT});
    _progress->setBarSize(frame->size());
    onTap("frame_layer/button_close", &VipView::closeView);
    onTap("frame_layer/button_charge", [this] { Util::addCharge(this); });
    onTap("frame_layer/button_gifts", [] { VIP_GIFT_VIEW.open(); });
    onTap("frame_layer/image_leftBtn", &VipView::onLeft);
    onTap("frame_layer/image_rightBtn", &VipView::onRight);
    addEventHandler(VipConst::STATE_EVENT.UPDATE_VIP_INFO, &VipView::onUpdateVipInfo);
    // Fills the screen at once; the handler above runs only when an event comes.
    onUpdateVipInfo();
}

void VipView::onUpdateVipInfo() {
    const int level = vip().getLevel();
    const bool top = level >= vip().getMaxLevel();
    // Pages begin at 1, so a player at level 0 sees the first. Each update also brings the page
    // back to the player's own level, wherever the arrows had led.
    showVipLevelInfo(std::max(1, level));
    const int total = vip().getTotalCharge();
    const std::optional<int> threshold = top ? std::nullopt : vip().getLevelCharge(level + 1);
    // Taken at the top level, and also when getLevelCharge has no value for the next level. The
    // bar is then given the total as its own maximum.
    if (!threshold) {
        _progress->setValue(total, total);
        showOldPlayerPrice(std::nullopt, std::nullopt);
        return setRechargeTitle(std::nullopt, std::nullopt, std::nullopt);
    }
    const bool old = Util::getCharacterVO().isOldPlayer;
    // Integer division drops the odd unit: a threshold of 1000 gives 500, and 101 gives 50. The
    // bar keeps the full threshold, while the recharge line counts towards the halved one.
    const int payable = old ? *threshold / 2 : *threshold;
    _progress->setValue(total, *threshold);
    showOldPlayerPrice(old ? threshold : std::nullopt, payable);
    setRechargeTitle(total, payable, level + 1);
}

// The full threshold in the bar's text is struck through, and the half price stands beside it.
void VipView::showOldPlayerPrice(std::optional<int> threshold, std::optional<int> halved) {
    const auto line = child("frame_layer/image_jinDu/image_redline");
    const auto price = child<pf::Label>("frame_layer/image_jinDu/Label_oldPlayerPrice");
    line->setVisible(threshold.has_value());
    price->setVisible(threshold.has_value());
    // Past this point halved is read without a test, so a caller that passes a threshold must pass
    // the half price too.
    if (!threshold) return;
    // The strike grows with the number of digits: 3000 has four, which makes it 44 wide.
    const double width = STRIKE_PER_DIGIT * static_cast<double>(std::to_string(*threshold).size());
    line->setSize({width, 2});
    price->setText(fmt::format("{}(老玩家特权)", *halved));
}

void VipView::setRechargeTitle(std::optional<int> totalCharge, std::optional<int> nextCharge,
                               std::optional<int> nextLevel) {
    // Only nextLevel is tested, yet the other two are dereferenced below, so all three must be
    // given or left out together.
    const bool top = !nextLevel;
    for (const char* part : {"label_rechargeValue", "label_upgradeTitle", "vip_bgimage", "vip_value", "Image_14"}) {
        // Visibility is set in both directions, so the parts hidden at the top level come back if
        // a later update has a next level.
        child(std::string("frame_layer/") + part)->setVisible(!top);
    }
    const auto title = child<pf::Label>("frame_layer/label_rechargeTitle");
    const auto current = child<pf::Image>("frame_layer/vipLevelImg");
    const auto badge = child<pf::Image>("frame_layer/vipLevelBgImg");
    if (top) {
        title->setText("当前已是最高级");
        setPicture(current, levelNumber(MAX_VIP_LEVEL));
        setPicture(badge, levelBadge(MAX_VIP_LEVEL));
        return;
    }
    title->setText("再充值");
    const auto value = child<pf::Label>("frame_layer/label_rechargeValue");
    // In 64 bits, and never below nothing: the total is the server's, the threshold the table's.
    value->setText(std::to_string(std::max<long long>(0, static_cast<long long>(*nextCharge) - *totalCharge)));
    if (Util::getCharacterVO().isOldPlayer) value->setTextColor(Util::colorWithId(OLD_PLAYER_COLOUR));
    child<pf::Label>("frame_layer/label_upgradeTitle")->setText("即可升级为");
    // The caller passes the player's level plus one, so one less is the current level: for a
    // nextLevel of 4 these two pictures show 3, and the pair below shows 4.
    setPicture(current, levelNumber(*nextLevel - 1));
    setPicture(badge, levelBadge(*nextLevel - 1));
    setPicture(child<pf::Image>("frame_layer/vip_bgimage"), levelBadge(*nextLevel));
    setPicture(child<pf::Image>("frame_layer/vip_value"), levelNumber(*nextLevel));
    // This has to come last, because it measures the texts and pictures set above.
    lineUpTitle();
}

// Title, value, crystal, "即可升级为", badge and number read as one sentence, whatever their widths.
void VipView::lineUpTitle() {
    double x = child("frame_layer/label_rechargeTitle")->position().x;
    for (const char* part :
         {"label_rechargeTitle", "label_rechargeValue", "Image_14", "label_upgradeTitle", "vip_bgimage", "vip_value"}) {
        const auto node = child(std::string("frame_layer/") + part);
        // The scale counts too: a picture 80 wide at scale 0.5 takes up 40.
        const double width = node->size().width * node->scaleX();
        const double anchor = node->anchor().x;
        // x is the left edge of the part, and the anchor shifts the position within it. With x
        // 100, width 40 and anchor 0.5 the part is placed at 120, and the next one begins at 146.
        node->setPosition({x + width * anchor, node->position().y});
        x += width + TITLE_GAP;
    }
}

void VipView::showVipLevelInfo(int level) {
    // The level is stored as given, without a clamp; keeping it in range is the caller's task, as
    // onLeft and onRight do.
    _showVipLevel = level;
    const int top = vip().getMaxLevel();
    setPicture(child<pf::Image>("frame_layer/vipInfoImg"), levelNumber(level));
    const auto left = child<pf::Button>("frame_layer/image_leftBtn");
    const auto right = child<pf::Button>("frame_layer/image_rightBtn");
    left->setEnabled(level > 1);
    right->setEnabled(level < top);
    child<pf::Label>("frame_layer/prevVip")->setText(level > 1 ? fmt::format("VIP{}", level - 1) : "");
    child<pf::Label>("frame_layer/nextVip")->setText(level < top ? fmt::format("VIP{}", level + 1) : "");

    std::string text;
    int shown = 0;
    for (const tables::VipFunction* row : vip().getFunctionList(level)) {
        // The counter moves only for displayed rows, so the numbering has no gaps: a shown, a
        // hidden and a shown row are numbered 1 and 2.
        if (row->isdisplay == 1) text += fmt::format("{}.{}<br>", ++shown, row->desc);
    }
    // Each page gets a new scroll view. Without this removal the old page would stay in the area
    // beneath the new one.
    if (_privileges) _privileges->removeFromParent();
    const auto area = child("frame_layer/privileges/view");
    const pf::Size viewSize = area->size();
    _privileges = area->add<pf::ScrollView>(viewSize);
    _privileges->setBounces(true);
    // A level with nothing to display keeps the empty scroll view, so the previous page's text is
    // gone all the same.
    if (text.empty()) return;
    const auto field = pf::make<RichTextField>();
    field->setText(text, PRIVILEGE_WIDTH, PRIVILEGE_FONT, LCColor::TAN);
    // The size is read after setText, since the height depends on how the text wraps.
    const pf::Size size = field->getSize();
    // The content is never shorter than the view: a text 120 high in a view of 300 gets a content
    // height of 300.
    _privileges->setContentSize({viewSize.width, std::max(size.height, viewSize.height)});
    // Centres the column: in a view 440 wide it starts at 20.
    field->setPosition({(viewSize.width - PRIVILEGE_WIDTH) / 2, _privileges->contentSize().height});
    _privileges->content().addChild(field);
    _privileges->scrollToStart();
}

void VipView::onLeft() {
    // The range is tested here as well, so paging keeps to it without relying on the disabled
    // arrow.
    if (_showVipLevel > 1) showVipLevelInfo(_showVipLevel - 1);
}

void VipView::onRight() {
    if (_showVipLevel < vip().getMaxLevel()) showVipLevelInfo(_showVipLevel + 1);
}

}  // namespace gm::Vip
