/*
 * Builds the feature buttons from the entry table and keeps their slots, red marks and rows up to
 * date. Notice events, the level race, the unlock signal and a timer all end in refresh. It first
 * decides which slots show and only then closes up the rows, since closing up skips hidden slots.
 * The level race's button is handled apart, as it has no entry in the table.
 */
#include "app/town/hud/feature_buttons.h"

#include "framework/error.h"
#include "model/core/main_state_events.h"
#include "model/core/route.h"
#include "model/core/system_data_proxy.h"
#include "model/core/time_text.h"
#include "model/core/town_links.h"
#include "model/core/util.h"
#include "platform/actions/actions.h"
#include "platform/engine.h"

namespace gm::Main {
namespace {

constexpr std::string_view ROWS[] = {"bar/buttons", "town/events", "town/services"};
/// The marks depend on more of the model than announces its changes.
constexpr double REFRESH_SECONDS = 1;
constexpr pf::Size TRAY_MARGIN{16, 12};

/// The caption hangs below the button, in its slot.
void setOnTap(pf::Widget& button, void (*open)()) {
    button.setOnTap(open);
    // A tap on the slot is passed on only while the button itself shows, so the slot of a hidden
    // button does nothing.
    button.parent()->shared<pf::Widget>()->setOnTap([&button] {
        if (button.isVisible()) button.activate();
    });
}

/// Lines the shown slots up from the side of the screen that the row is on, and fits its tray around them.
void closeUp(pf::Node& row) {
    const bool fromLeft = row.worldPosition().x < pf::DESIGN_SIZE.width / 4;
    double used = 0;
    for (const auto& slot : row.children()) {
        if (slot->name() != "slot" || !slot->isVisible()) continue;
        // Two shown slots of 80 in a row of 400 stand at 0 and 80 from the left, or at 320 and 240
        // from the right.
        slot->setX(fromLeft ? used : row.width() - used - slot->width());
        used += slot->width();
    }
    const auto tray = row.childByName("tray");
    if (!tray) return;
    tray->setVisible(used > 0);
    tray->setSize({used + TRAY_MARGIN.width, row.height() + TRAY_MARGIN.height});
    tray->setX(fromLeft ? used / 2 : row.width() - used / 2);
}

}  // namespace

void FeatureButtons::initialize() {
    _entries = featureEntries();
    for (const FeatureEntry& entry : _entries) {
        setOnTap(*button(entry.name), entry.open);
        if (!entry.noticeEvent) continue;
        addEventHandler(*entry.noticeEvent, [this, name = entry.name](bool notice) {
            // An event replaces what the last one said. The set holds views, which stay valid
            // because the names are string literals.
            _noticed.erase(name);
            if (notice) _noticed.insert(name);
            refresh();
        });
    }

    setOnTap(*button("level_race"), [] { openView("LevelPKView"); });
    addEventHandler(MAIN_STATE_EVENT.LEVEL_PK_VISIBLE, [this](const LevelPkVisible& race) {
        // An end time of 0 lies in the past, which hides the button.
        _raceEndTime = race.visible ? race.time : 0;
        refresh();
    });

    auto& extended = MainButtonBar::getInstance().isExtend;
    onTap("bar/toggle", [&extended] { extended = !extended(); });
    bind(extended, &FeatureButtons::showBar);
    bind(fw::getDataProxy<System::SystemDataProxy>().mainViewOpenUpdate, &FeatureButtons::refresh);
    every(REFRESH_SECONDS, [this] {
        if (_root->isShown()) refresh();
    });
}

pf::WidgetPtr FeatureButtons::button(std::string_view name) const {
    for (const auto row : ROWS) {
        if (const auto found = child(row)->findDescendant(name)) return found->shared<pf::Widget>();
    }
    throw fw::Error("gm.Main.FeatureButtons: no button " + std::string(name));
}

void FeatureButtons::refresh() {
    for (const FeatureEntry& entry : _entries) {
        const bool unlocked = entry.systemId == 0 || Util::isSystemOpened(entry.systemId);
        const bool shown = unlocked && (!entry.isOffered || entry.isOffered());
        const auto widget = button(entry.name);
        widget->parent()->setVisible(shown);
        // A hidden feature has no mark. Otherwise either source is enough, so an event with false
        // does not clear a mark that hasNotice still asks for.
        const bool noticed = shown && (_noticed.contains(entry.name) || (entry.hasNotice && entry.hasNotice()));
        widget->child("mark")->setVisible(noticed);
    }
    showLevelRace();
    for (const auto row : ROWS) closeUp(*child(row));
}

void FeatureButtons::showLevelRace() {
    const auto widget = button("level_race");
    // Worked out anew from the server's time on each refresh, so the countdown moves and the
    // button goes by itself at zero.
    const auto left = _raceEndTime - Util::getServerTime();
    widget->parent()->setVisible(left > 0);
    if (left > 0) widget->child<pf::Label>("time")->setText(TimeText::formatTimeToDDMMSS(left));
}

void FeatureButtons::showBar(bool extended) {
    child("bar/buttons")->setVisible(extended);
    const auto arrow = child("bar/toggle/arrow");
    arrow->stopAllActions();
    arrow->runAction(pf::rotateTo(0.15, extended ? 0 : 180));
}

}  // namespace gm::Main
