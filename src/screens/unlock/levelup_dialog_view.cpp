/*
 * Announces a new level as rows that appear one after another. initialize holds back what would
 * disturb the dialog, settles the old level and builds the rows; finalize releases what was held.
 * Building and showing are apart: addRow makes invisible labels and puts a step into _entries, and
 * startAction plays the steps. _rowCount drives the layout, so rows must be added from top to
 * bottom. The feature icons then follow as a chain of their own, each starting the next.
 */
#include "screens/unlock/levelup_dialog_view.h"

#include "framework/util/sums.h"
#include "model/core/guide_pauses.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/guide/guide_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/actions/actions.h"
#include "tables/t_exp_template_table.h"
#include "tables/t_function_pic_table.h"
#include "ui/models/effect.h"
#include "ui/motion/wipe.h"
#include "ui/text/label_helpers.h"
#include "ui/ui_factory.h"

namespace gm::Levelup {
namespace {

constexpr int PLAIN_STYLE = 1;
constexpr int NEW_VALUE_STYLE = 5;
constexpr double ROW_PITCH = 45;
constexpr double FEATURE_ROW_PITCH = 53;
constexpr double ICON_PITCH = 100;
constexpr double SLIDE = 400;
constexpr double ROW_SECONDS = 0.2;

/// Shared by all dialogs of the run.
struct LastOldLevel : fw::Singleton<LastOldLevel> {
    // 0 means that no old level is known yet.
    int level = 0;
};

int skillPointsGained(int oldLevel, int level) {
    int points = 0;
    for (const auto* row : tables::all<tables::ExpTemplate>()) {
        // The old level is left out and the new one counted: from 10 to 12, rows 11 and 12 give
        // their points.
        if (row->level > oldLevel && row->level <= level) points += row->skill_point;
    }
    return points;
}

void showPlotDialog(bool visible) {
    // Hides the plot dialog without closing it, so that finalize can bring it back; if it is not
    // open, nothing happens.
    if (fw::View* plot = PLOT_DIALOG.find()) plot->setVisible(visible);
}

}  // namespace

LevelupDialogView::LevelupDialogView(LevelupArgs args)
    : View(std::string(LEVELUP_DIALOG_VIEW.name), FullScreen), _args(args) {}

void LevelupDialogView::initialize() {
    showPlotDialog(false);
    guidePauses().enableAll(false);
    fw::getDataProxy<Pack::PackDataProxy>().holdGets(true);  // they would float over its rows
    loadLayout("ui/new_levelup_dialog.json", Layer::Popup);
    setModal(true);
    onTap("pospanel", &LevelupDialogView::closeView);
    onTap("pospanel/button_ok", &LevelupDialogView::closeView);

    const int level = Util::getCharacterLevel();
    int& oldLevel = LastOldLevel::getInstance().level;
    // oldLevel refers into the singleton, so the value settled here, given or assumed, is the one
    // a later dialog without its own falls back on.
    oldLevel = _args.oldLevel.value_or(oldLevel);
    if (oldLevel == 0) oldLevel = fw::saturatingAdd(level, -1);
    buildContent(oldLevel, level);

    Plugin::Effect::addTo(*child("pospanel"), "50053", {557, 560}, 1)->playOnce();
    prompts().playSound("effect_player_lvup");
    startAction(0);
}

void LevelupDialogView::finalize() {
    showPlotDialog(true);
    guidePauses().enableAll(true);
    fw::getDataProxy<Pack::PackDataProxy>().holdGets(false);
}

void LevelupDialogView::buildContent(int oldLevel, int level) {
    const auto* row = tables::find(&tables::ExpTemplate::level, level);
    const bool hasFeatures = row && row->function_open_icon;
    _panel = child("pospanel/panel_add");
    _origin = child("pospanel/panel_add/noname")->position() + pf::Vec2(0, hasFeatures ? 60 : 55);

    addRow("TEXT_LEVELUP_ATTR1", _origin.y, oldLevel, level);
    if (const int points = skillPointsGained(oldLevel, level); points > 0) {
        addRow("TEXT_LEVELUP_ATTR6", _origin.y - ROW_PITCH * _rowCount, points);
    }
    if (hasFeatures) addFeatures(*row->function_open_icon);
    // Has to come last, as it needs the final row count: each row short of MAX_ROW lowers the
    // panel by 22.
    _panel->setPosition(_panel->position() + pf::Vec2(40, -22 * (MAX_ROW - _rowCount)));
}

void LevelupDialogView::addRow(std::string_view titleId, double y, std::optional<int> first,
                               std::optional<int> second) {
    Labels labels;
    const auto add = [&](const std::string& text, int style, double x, pf::Vec2 anchor = pf::anchor::Left) {
        const auto label = Util::labelWithStyleID(text, style);
        // Bright green is lost on parchment without an edge.
        if (style == NEW_VALUE_STYLE) label->setOutline(*Common::UIStyle::outlineColor(1), 1);
        label->setAnchor(anchor);
        label->setPosition(_origin.x + x, y);
        label->setOpacity(0);
        labels.push_back(label);
    };
    add(Util::textWithStringID(titleId), PLAIN_STYLE, -200);
    if (first && second) add("→", PLAIN_STYLE, 45, {0.5, 0.5});
    if (first) add(std::to_string(*first), PLAIN_STYLE, -10);
    if (second) add(std::to_string(*second), NEW_VALUE_STYLE, 70);
    ++_rowCount;
    // The labels have no parent yet; the step's own copy of the list keeps them alive until
    // showRow adds them.
    _entries.push_back([this, labels] { showRow(labels); });
}

void LevelupDialogView::addFeatures(const std::vector<int>& featureIds) {
    constexpr int ICONS_THAT_FIT = 3;
    // Taken before addRow raises the count: after two rows this is 106 below the origin.
    const double y = _origin.y - FEATURE_ROW_PITCH * _rowCount;
    addRow("TEXT_LEVELUP_ATTR7", y);
    _entries.push_back([this, featureIds, y] { showIcon(featureIds, 0, y); });

    const auto frame = child("pospanel/frame");
    // The size is signed, so fewer than 3 icons give a negative number that max turns into 0. Five
    // icons are 200 over, and the frame grows by 400.
    const double overhang = ICON_PITCH * std::max<double>(0, std::ssize(featureIds) - ICONS_THAT_FIT);
    frame->setSize({frame->width() + 2 * overhang, frame->height()});
}

void LevelupDialogView::startAction(size_t index) {
    if (index >= _entries.size()) return;
    // Steps start 0.1 seconds apart while a row takes 0.2, so neighbouring rows overlap.
    after(0.1, [this, index] { startAction(index + 1); });
    _entries[index]();
}

void LevelupDialogView::showRow(const Labels& labels) {
    for (const pf::NodePtr& label : labels) {
        // The last label is wiped in and the others slide: that is the new level in the first row,
        // and the title itself in a row without values.
        if (label == labels.back()) {
            _panel->addChild(Util::wipeIn(label, ROW_SECONDS, label->width() + 100), -1);
        } else {
            _panel->addChild(label);
            // Starts 400 to the left, so that the move by 400 ends at the place addRow chose.
            label->setX(label->x() - SLIDE);
            label->runAction(pf::ease(pf::Ease::ElasticOut, pf::moveBy(ROW_SECONDS, {SLIDE, 0})));
        }
        label->runAction(pf::fadeIn(ROW_SECONDS));
    }
}

void LevelupDialogView::showIcon(const std::vector<int>& featureIds, size_t index, double y) {
    if (index >= featureIds.size()) return;
    const auto* pictures = tables::find(&tables::FunctionPic::function_pic_id, featureIds[index]);
    // A feature without pictures is passed over, but places follow the index, so its gap stays.
    if (!pictures) return showIcon(featureIds, index + 1, y);

    const pf::Vec2 foot(_origin.x + ICON_PITCH * index - 20, y - 36);
    const auto icon = _panel->add<pf::Image>(pictures->open_pic_name + ".png");
    icon->setAnchor(pf::anchor::Bottom);
    icon->setPosition(foot);
    icon->setScale(0);
    // Captures a copy of the id list, since the chain outlasts the call that started it.
    const auto goOn = makeHandle([=, this] {
        _panel->add<pf::Image>(pictures->open_txt_pic_name + ".png")->setPosition(foot);
        showIcon(featureIds, index + 1, y);
    });
    icon->runAction(pf::sequence(pf::scaleTo(0.1, 1.5), pf::scaleTo(0.1, 1), pf::call(goOn)));
}

}  // namespace gm::Levelup
