/*
 * Shows the hero, gem and totem tabs of the compound screen and passes events on to the one in
 * view. Two numberings meet here: the TAB values, used by _curTab and _tabs, and the button
 * positions, which count only the opened features from 1. _openTabs translates between them. Tabs
 * are made when first shown and kept until finalize; a hidden tab gets none of the updates handled
 * here.
 */
#include "screens/compound/compound_main_view.h"

#include <algorithm>

#include "model/compound/compound_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/global_events.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "screens/compound/gem_tab.h"
#include "screens/compound/hero_tab.h"
#include "screens/compound/totem_tab.h"
#include "ui/choices/tab_group.h"
#include "ui/ui_factory.h"

namespace gm::Compound {
namespace {

enum TAB { HERO = 1, GEM = 2, TOTEM = 3 };

struct TabEntry {
    int tab;
    const char* text;
    int systemId;
};
// HERO and GEM share a system id and so open together. HERO has to stay first, because its notice
// is always set on button 1.
constexpr TabEntry TABS[] = {{HERO, "残魂", 6016}, {GEM, "宝石", 6016}, {TOTEM, "图腾", 6101}};

// Any number outside 1 to 3 is reported and replaced by HERO.
int checkedTab(int tab) {
    if (tab >= HERO && tab <= TOTEM) return tab;
    pf::report("the compound screen has no tab " + std::to_string(tab));
    return HERO;
}

}  // namespace

MainView::MainView(CompoundArgs args)
    : View(std::string(COMPOUND_VIEW.name), FullScreen),
      _curTab(checkedTab(args.tab)),
      _proxy(fw::getDataProxy<DataProxy>()) {}

void MainView::initialize() {
    addEventHandlers();
    loadLayout("ui/new_compound_view.json");
    setModal(true);
    onTap(getCloseBtn(), &MainView::closeView);
    _content = child("frame/View");
    // The cover's depth hides and reveals tabs: the shown one is placed one step above it, a
    // hidden one a step below.
    _coverZ = child("frame/View/View_HideLayer")->zOrder();

    TabGroup::Names names;
    for (const TabEntry& entry : TABS) {
        if (!Util::isSystemOpened(entry.systemId)) continue;
        // Grows in step with names, so button n belongs to _openTabs[n - 1]. If only the totem
        // system is open, button 1 stands for tab 3.
        _openTabs.push_back(entry.tab);
        names.emplace_back(entry.text);
    }
    // With every feature closed the hero tab is still offered, so _openTabs is never empty when
    // front() is read.
    if (_openTabs.empty()) _openTabs.push_back(HERO), names.emplace_back(TABS[0].text);
    // A link may name a tab whose feature is still closed.
    if (std::ranges::find(_openTabs, _curTab) == _openTabs.end()) _curTab = _openTabs.front();
    _tabRow = child("frame/tabs")->add<TabGroup>(names);
    const auto position = std::ranges::find(_openTabs, _curTab) - _openTabs.begin() + 1;
    _tabRow->setSelectedIndex(static_cast<int>(position), false);
    _tabRow->setCheckBoxClickFunc(makeHandle(&MainView::chooseTab));
    bind(_proxy.selectIdx(), [this](int index) {
        // A call that comes before showCurrentTab finds no tab and does nothing.
        if (Tab* tab = current()) tab->refreshView(index);
    });
    showCurrentTab();
}

void MainView::addEventHandlers() {
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_INFO, [this] {
        if (_curTab == HERO && current()) current()->onCharacterInfoUpdate();
    });
    addEventHandler(GLOBAL_EVENT.CHARACTER_UPDATE_FRAGMENT, &MainView::onFragmentUpdate);
    addEventHandler(COMPOUND_EVENT.RESPONSE_COMPOUND_HERO, [this](const CompoundedHero& answer) {
        if (_curTab == HERO && current()) current()->onResponseCompoundHero(answer);
    });
    addEventHandler(COMPOUND_EVENT.RES_COMPOUND_GEMSTONE, &MainView::onGemstoneAnswer);
}

MainView::Targets MainView::getGuideTargetByChildIndex(const GuideInfo& info) {
    // The guide's number is a button position, not a TAB value.
    return getTargetListByIndexList(info, {_tabRow->getBtnByIndex(info.paramNumber())});
}

Tab* MainView::current() const {
    const auto found = _tabs.find(_curTab);
    return found == _tabs.end() ? nullptr : found->second.get();
}

// Hides the old tab before _curTab changes, as current() looks it up by that number.
void MainView::chooseTab(int button) {
    if (button < 1 || button > static_cast<int>(_openTabs.size())) return;
    if (Tab* tab = current()) tab->setVisible(false, _coverZ - 1);
    _curTab = _openTabs[button - 1];
    showCurrentTab();
}

void MainView::showCurrentTab() {
    // The reference points into the map, so filling it stores the new tab for later visits.
    auto& tab = _tabs[_curTab];
    if (!tab) {
        if (_curTab == HERO) {
            tab = std::unique_ptr<Tab>(new TabViewII(_proxy));
            _tabRow->showNotice(1, Util::getCharacterVO().fragCanCompound());
        } else if (_curTab == GEM) {
            tab = std::unique_ptr<Tab>(new TabViewI(_proxy));
        } else {
            tab = std::unique_ptr<Tab>(new TabViewIII(_proxy));
        }
        _content->addChild(tab->ui());
    }
    tab->setVisible(true, _coverZ + 1);
}

void MainView::onFragmentUpdate() {
    if (_curTab != HERO || !current()) return;
    current()->onCharacterFragmentUpdate();
    _tabRow->showNotice(1, Util::getCharacterVO().fragCanCompound());
}

void MainView::onGemstoneAnswer(int result) {
    // Gem and totem share this answer, and the effect plays on whichever of them is open; a result
    // of 0 is taken as success.
    if ((_curTab == GEM || _curTab == TOTEM) && result == 0 && current()) current()->showCompoundSuccessEffect();
}

void MainView::finalize() {
    // Tabs never shown have no entry here, so only those that were made are finalized, each before
    // it is destroyed.
    for (auto& [number, tab] : _tabs) tab->finalize();
    _tabs.clear();
}

}  // namespace gm::Compound
