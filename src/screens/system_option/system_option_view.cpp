/*
 * Runs the settings window and makes its tab panels on demand. A tab click goes to showTabIndex,
 * which builds the panel on the first visit, keeps it in _panels and swaps it with the one on
 * screen; later visits reuse it. _panels owns the panels, while _shown is a bare pointer to one of
 * them, so finalize drops both together.
 */
#include "screens/system_option/system_option_view.h"

#include "screens/system_option/system_option_log.h"
#include "screens/system_option/system_option_notice.h"
#include "screens/system_option/system_option_sound.h"
#include "ui/choices/tab_group.h"

namespace gm::SystemOption {
namespace {

std::unique_ptr<OptionPanel> makePanel(int index) {
    switch (index) {
        case SystemOptionArgs::SOUND: return std::make_unique<SystemOptionSound>();
        case SystemOptionArgs::LOG: return std::make_unique<SystemOptionLog>();
        case SystemOptionArgs::NOTICE: return std::make_unique<SystemOptionNotice>();
        default: return nullptr;
    }
}

}  // namespace

SystemOptionView::SystemOptionView(const SystemOptionArgs& args)
    : View(std::string(SYSTEM_OPTION_VIEW.name), FullScreen), _startTab(args.tabIndex) {}

// Defined here, where OptionPanel is complete, because the unique_ptr in _panels has to delete
// one.
SystemOptionView::~SystemOptionView() = default;

void SystemOptionView::initialize() {
    loadLayout("ui/new_system_option_scene.json", Layer::Game);
    setModal(true);
    _tabs = child("bg/tabs")->add<TabGroup>(TabGroup::Names{"游戏设置", "更新公告", "提醒功能"}, TabGroup::VERTICAL);
    _tabs->setCheckBoxClickFunc(makeHandle(&SystemOptionView::showTabIndex));
    showTabIndex(_startTab);
    // Should the selection report back to showTabIndex, that call ends at its test against _shown.
    _tabs->setSelectedIndex(_startTab);
    onTap(getCloseBtn(), &SystemOptionView::closeView);
    onTap("bg/helperBtn", [] { GAME_HELPER_PANEL.open(); });
}

pf::NodePtr SystemOptionView::getPopAnimationNode() {
    return child("bg");
}

pf::WidgetPtr SystemOptionView::getCloseBtn() {
    return child<pf::Widget>("bg/btn_close");
}

void SystemOptionView::showTabIndex(int index) {
    auto& panel = _panels[index];
    if (!panel) {
        panel = makePanel(index);
        // Looking the index up has already put an empty slot into the map. It is taken out again
        // because finalize dereferences every panel; the tab on screen stays.
        if (!panel) return _panels.erase(index), void();
        panel->attach(*child("bg/content"));
    }
    if (panel.get() == _shown) return;
    if (_shown) _shown->setVisible(false);
    panel->setVisible(true);
    _shown = panel.get();
    _current = index;
}

void SystemOptionView::finalize() {
    _tabs->finalize();
    for (auto& [index, panel] : _panels) panel->finalize();
    _panels.clear();
    _shown = nullptr;
}

}  // namespace gm::SystemOption
