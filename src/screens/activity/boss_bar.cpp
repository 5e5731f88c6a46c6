/*
 * Draws one health value as three loading bars stacked on the same centre, so that losses uncover
 * the bars one after another. The constructor moves a clone of the template onto the map layer;
 * after that `show` passes the health through `splitHealth` and turns the three parts into
 * percentages.
 */
#include "screens/activity/boss_bar.h"

#include <algorithm>

#include "platform/widgets/label.h"
#include "platform/widgets/loading_bar.h"

namespace gm::Activity {
namespace {

constexpr int BAR_COUNT = 3;
constexpr int ABOVE_ROLES = 768;
constexpr double ABOVE_BOSS = 308;

}  // namespace

// The lost health empties whole segments from the top and cuts into the first segment that can
// hold the rest. With 50 of 100 the segment is 33 and 50 is lost: bar one gets 0, bar two 33 - (50
// - 33) = 16, bar three stays at 33.
BarFill splitHealth(int hp, int maxHp) {
    BarFill fill;
    maxHp = std::max(0, maxHp);
    fill.segment = maxHp / BAR_COUNT;
    if (fill.segment == 0) return fill;
    const int lost = maxHp - std::clamp(hp, 0, maxHp);
    for (int i = 1; i <= BAR_COUNT; ++i) {
        fill.values[i - 1] = fill.segment;
    }
    for (int i = 1; i <= BAR_COUNT; ++i) {
        if (fill.segment * i >= lost) {
            fill.values[i - 1] = fill.segment - (lost - fill.segment * (i - 1));
            break;
        }
        fill.values[i - 1] = 0;
    }
    return fill;
}

BossBar::BossBar(pf::Widget& templatePanel, pf::Node& layer, pf::Vec2 bossPosition)
    : _panel(templatePanel.cloneAs<pf::Widget>()) {
    templatePanel.removeFromParent();
    const auto background = _panel->child<pf::Widget>("hpBarBg");
    for (int i = 1; i <= BAR_COUNT; ++i) {
        auto bar = background->add<pf::LoadingBar>("bosshp" + std::to_string(i) + ".png", 100);
        bar->setDirection(pf::LoadingBar::Direction::FromRight);
        // The bars share one position, so the falling z-order (9, 8, 7) decides which covers
        // which.
        bar->setPosition(background->size().center());
        bar->setZOrder(10 - i);
        _bars[static_cast<size_t>(i - 1)] = bar;
    }
    _panel->setVisible(true);
    _panel->setPosition({bossPosition.x, bossPosition.y + ABOVE_BOSS});
    layer.addChild(_panel, ABOVE_ROLES);
}

void BossBar::show(int level, int hp, int maxHp, const std::string& name) {
    _panel->child<pf::Label>("level")->setText("Lv." + std::to_string(level));
    _panel->child<pf::Label>("hpValue")->setText(std::to_string(hp) + "/" + std::to_string(maxHp));
    _panel->child<pf::Label>("name")->setText(name);
    const BarFill fill = splitHealth(hp, maxHp);
    for (size_t i = 0; i < _bars.size(); ++i) {
        // A segment of 0 would divide by zero, so the bar is set to 0 instead.
        _bars[i]->setPercent(fill.segment == 0 ? 0 : 100.0 * fill.values[i] / fill.segment);
    }
}

void BossBar::setVisible(bool visible) {
    _panel->setVisible(visible);
}

}  // namespace gm::Activity
