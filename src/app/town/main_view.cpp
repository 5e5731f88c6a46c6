#include "app/town/main_view.h"

#include <algorithm>
#include <array>

#include "app/town/hud/auto_voices.h"
#include "app/town/hud/broadcasts.h"
#include "app/town/hud/equip_offers.h"
#include "app/town/hud/feature_buttons.h"
#include "app/town/hud/player_plate.h"
#include "app/town/hud/purse.h"
#include "app/town/hud/target_button.h"
#include "app/town/hud/task_tracker.h"
#include "app/town/town_chooser_view.h"
#include "model/chitchat/chitchat_events.h"
#include "model/core/character_data_proxy.h"
#include "model/core/town_links.h"
#include "model/core/world_status.h"
#include "platform/engine.h"
#include "platform/render/gpu.h"
#include "platform/render/pictures.h"
#include "platform/render/pictures_ahead.h"
#include "platform/window/window.h"
#include "screens/team/my_team_plugin.h"
#include "tables/config_data_manager.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_map_template_table.h"
#include "tables/t_partner_growth_table.h"
#include "ui/chat/chat_bar.h"
#include "ui/dialogs/floating_text.h"

namespace gm::Main {
namespace {

using Character::STATE_TYPE;

const fw::Property<STATE_TYPE>& actState() {
    return fw::getDataProxy<Character::CharacterDataProxy>().actState;
}

/// The guild's maps leave the bottom of the screen to the button bar; the other activities fill it themselves.
bool keepsButtonBar(STATE_TYPE activity) {
    return activity == STATE_TYPE::UNION_BOSS || activity == STATE_TYPE::UNION_BATTLE;
}

void extendButtonBar() {
    MainButtonBar::getInstance().isExtend = true;
}

/// Once the town has shown for that long, so as to leave its first frames alone: tables and pictures ahead.
constexpr double READS_AHEAD_AFTER_SECONDS = 1;

/// The tables that cost the screens opened from the town most to read in their first frames for the memory that they
/// hold, about 0.7 MiB together: the heroes' growth (1.9 ms in each hero screen) and the drops (award lists). The
/// items' properties would save 0.8 ms in item tips for 0.5 MiB more.
void readTablesAhead() {
    const std::array<const tables::Schema*, 2> dearest = {&tables::PartnerGrowth::SCHEMA,
                                                          &tables::DropTemplate::SCHEMA};
    fw::ConfigDataManager::getInstance().readAhead(dearest);
}

/// The pictures that most screens opened from the town draw in their first frame, for the memory that they hold in
/// town, about 4 MB together: the theme's backdrop behind every full page (a texture of its own, 1136 by 640, in about
/// half of them) and the sheet of common buttons and tabs (521 by 522, in a page of the atlas, in about three fifths),
/// by a sheet's file or a picture's.
constexpr std::array<std::string_view, 2> PICTURES_AHEAD = {"theme/backdrop.jpg", "ui/common2.plist"};

/// The picture of that file, or a frame of that sheet; null, reported, when it is missing.
pf::FramePtr pictureOf(std::string_view name) {
    pf::Pictures& pictures = pf::Engine::current().pictures();
    if (!name.ends_with(".plist")) return pictures.get(name);
    if (!pictures.loadSheet(name)) return nullptr;
    const auto frames = pictures.frameNames(name);
    return frames.empty() ? nullptr : pictures.get(frames.front());
}

/// What the HUD shows a player to read and tap: its panels, counters, entries, buttons, chat strip and broadcasts.
/// Floats take lanes beside them, so a gain floats off the start, which the task panel's entries reach, wherever they
/// show.
constexpr std::array<std::string_view, 14> KEPT_IN_VIEW = {
    "town/player",   "town/purse",           "town/purse/recharge",    "town/towns",
    "town/events",   "town/tasks/main_task", "town/tasks/branch_task", "town/tasks/target",
    "town/services", "town/chat_place",      "broadcasts/scroll",      "broadcasts/tip",
    "bar/buttons",   "bar/toggle",
};

}  // namespace

MainView::MainView() : View(std::string(fw::MAIN_VIEW_NAME)) {}

MainView::~MainView() = default;

template <class Part>
Part& MainView::addPart(const pf::WidgetPtr& root) {
    _parts.push_back(std::make_unique<Part>(root));
    _parts.back()->initialize();
    return static_cast<Part&>(*_parts.back());
}

void MainView::makePicturesAhead() {
    // Without a window nothing is drawn.
    if (!pf::Engine::current().window()) return;
    std::vector<pf::FramePtr> pictures;
    for (const std::string_view name : PICTURES_AHEAD) {
        if (auto picture = pictureOf(name)) pictures.push_back(std::move(picture));
    }
    _picturesAhead = std::make_unique<pf::PicturesMadeAhead>(std::move(pictures));
    every(0, [this](const fw::Tick& tick) {
        pf::Window* window = pf::Engine::current().window();
        if (!window || window->gpu().isReadying()) return;
        if (_picturesAhead->makeNext(window->gpu())) tick.stop();
    });
}

void MainView::initialize() {
    loadLayout("ui/main_view.json");
    addPart<PlayerPlate>(child("town/player"));
    addPart<Purse>(child("town/purse"));
    addPart<TaskTracker>(child("town/tasks"));
    addPart<TargetButton>(child("town/tasks"));
    addPart<EquipOffers>(child("town"));
    addPart<Broadcasts>(child("broadcasts"));
    addPart<AutoVoices>(widget());
    _buttons = &addPart<FeatureButtons>(widget());
    for (const std::string_view path : KEPT_IN_VIEW) child(path)->setTag(Common::FloatingText::KEEP_CLEAR_TAG);
    child("town/chat_place")->add<ChatPlugin>(ChatPlugin::Options{.isMainView = true});
    _teamStrip = std::make_unique<Team::MyTeamPlugin>(*child("town/team_place"));
    onTap("town/towns", [] { fw::addView<TownChooserView>(); });
    after(READS_AHEAD_AFTER_SECONDS, [this] {
        readTablesAhead();
        makePicturesAhead();
    });

    addEventHandler(ChitchatConst::STATE_EVENT.HIDE_MAIN_VIEW, [this](bool hide) {
        _hideRequests = std::max(0, _hideRequests + (hide ? 1 : -1));
        updateShown();
    });
    bind(worldStatus().mapId, &MainView::showTownName);
    bind(worldStatus().sceneStatus, &MainView::updateShown);
    bind(getState()->battleState, &MainView::updateShown);
    bind(actState(), [this](STATE_TYPE activity) {
        MainButtonBar::getInstance().isExtend = !keepsButtonBar(activity);
        updateShown();
    });
}

void MainView::finalize() {
    for (const auto& part : _parts) part->stopListening();
    _teamStrip.reset();
}

void MainView::setVisible(bool isShow) {
    View::setVisible(isShow);
    if (isShow && _buttons && !getState()->isFinalized()) _buttons->refresh();
}

void MainView::showTownName() {
    const auto* map = tables::find(&tables::MapTemplate::map_id, worldStatus().mapId());
    child<pf::Label>("town/towns/name")->setText(map ? map->name : "");
}

void MainView::updateShown() {
    const bool onMap = worldStatus().sceneStatus() == SceneStatus::MAP && !getState()->battleState();
    const bool inTown = actState()() == STATE_TYPE::NONE;
    widget()->setVisible(onMap && _hideRequests == 0);
    child("town")->setVisible(inTown);
    child("bar")->setVisible(inTown || keepsButtonBar(actState()()));
}

fw::View::Targets MainView::getGuideTargetByChildIndex(const GuideInfo& info) {
    extendButtonBar();
    const auto button = [this](std::string_view name) { return _buttons->button(name); };
    return getTargetListByIndexList(
        info,
        {button("hero"), child("town/tasks/main_task"), button("line_up"), button("forge"), button("bag"),
         button("armory"), button("gifts"), button("activities"), button("handbook"), child("town/tasks/target"),
         child("town/tasks/branch_task"), button("compound"), button("friends"), button("guild"), button("team")});
}

fw::View::TipTargets MainView::getSystemOpenGuideTargets() {
    extendButtonBar();
    return {{1, _buttons->button("hero")}, {4, _buttons->button("forge")}};
}

pf::WidgetPtr MainView::getSystemOpenViewTarget(int index) {
    static constexpr std::pair<int, std::string_view> BUTTONS[] = {
        {11, "hero"}, {15, "guild"}, {17, "armory"}, {19, "team"}};
    for (const auto& [iconIndex, name] : BUTTONS) {
        if (iconIndex != index) continue;
        extendButtonBar();
        _buttons->refresh();
        return _buttons->button(name);
    }
    return nullptr;
}

}  // namespace gm::Main
