/*
 * Carries a panel from its first layout to its teardown. The state it is open on holds its root
 * node, and `_state` is set only while it is open, so whatever needs the state goes through
 * `openState`, which throws otherwise. Commands and child views are recorded as they are added,
 * and `shutDown` takes them away again. `closeView` does not tear down by itself: it asks the
 * state to remove the view. The free functions at the end work on the current state.
 */
#include "framework/view.h"

#include <fmt/core.h>

#include "framework/command.h"
#include "framework/game/game_plugin.h"
#include "framework/game/state.h"
#include "framework/util/lists.h"
#include "framework/util/math.h"
#include "framework/views/open_tips.h"
#include "framework/views/view_hooks.h"
#include "framework/views/view_preload_manager.h"
#include "platform/layout/layout.h"
#include "platform/nodes/scene.h"
#include "platform/widgets/widget.h"

namespace fw {

namespace {

constexpr int MODAL_TAG = 987232;
constexpr std::string_view BACKDROP_NAME = "PanelGray";

}  // namespace

int GuideInfo::paramNumber(int fallback) const {
    // An empty or non-numeric `param` gives the fallback; "3.7" gives 3, as `toInt` floors.
    return toInt(toNumber(param).value_or(fallback));
}

View::View(std::string name, Extent extent) : _name(std::move(name)), _isFullScreen(extent == FullScreen) {
    if (_name.empty()) throw Error("fw.View:initialize 面板属性 self._name 不允许为空");
}

View::~View() = default;

void View::closeView() {
    if (_state) {
        _state->removeView(*this);
    } else if (!_hasInitialize) {
        // Asked for and still waiting for its turn or its files, as a shop's page is: it never opens. A shop closed
        // meanwhile had left its page open over the town.
        _finalized = true;
    }
}

// The order matters: `finalize` runs while the state, widgets and commands are still there, and
// `_state` is cleared last because removing the commands goes through it.
void View::shutDown() {
    _finalized = true;
    finalizeOpenTip();
    guarded(_name, [this] { finalize(); });
    stopListening();
    if (_openTips) _openTips->endScope();
    // The list is emptied before the loop, so nothing that runs during a removal can change the
    // list being walked. Removal goes by name, so a command that has ended is skipped: its name
    // could belong to another by then.
    for (const auto& entry : std::exchange(_ownCommands, {})) {
        const auto command = entry.lock();
        if (command && !command->hasEnded()) _state->removeCommand(command->name());
    }
    for (const auto& entry : std::exchange(_childViews, {})) {
        if (const auto view = entry.lock()) view->closeView();
    }
    if (_layer) _layer->removeFromParent();
    _state = nullptr;
}

State& View::openState() const {
    if (!_state) throw Error("fw.View: " + _name + " is not open");
    return *_state;
}

void View::adoptCommand(const std::shared_ptr<Command>& command) {
    // Recorded before it is added, so that it is already listed if adding it leads to this view
    // closing.
    _ownCommands.push_back(command);
    openState().addCommand(command);
}

void View::adoptView(const std::shared_ptr<View>& view) {
    // Drops the entries of children that are gone, so the list does not grow with each child a
    // long-lived view opens.
    std::erase_if(_childViews, [](const auto& entry) { return entry.expired(); });
    _childViews.push_back(view);
    openState().addView(view);
}

pf::WidgetPtr View::widgetFromJsonFile(std::string_view file) {
    _widget = pf::loadLayout(file);
    _layoutFile = file;
    _widget->setSize(pf::DESIGN_SIZE);
    // The widget sits on a layer of its own, which becomes the root. A second load takes the
    // earlier root off its parent.
    replaceLayer(pf::make<pf::Layer>());
    _layer->addChild(_widget);
    return _widget;
}

pf::WidgetPtr View::loadLayout(std::string_view file, Layer layer) {
    widgetFromJsonFile(file);
    openState().addToLayer(layer, _layer);
    return _widget;
}

pf::NodePtr View::createLayer(Layer layer, pf::NodePtr root) {
    replaceLayer(root ? std::move(root) : pf::make<pf::Layer>());
    openState().addToLayer(layer, _layer);
    return _layer;
}

void View::replaceLayer(pf::NodePtr root) {
    if (_layer) _layer->removeFromParent();
    _layer = std::move(root);
}

pf::NodePtr View::findNode(std::string_view path) const {
    if (_widget) return _widget->findPath(path);
    if (!_layer) return nullptr;
    // A modal root is a wrapper around the real one. Searching from the wrapped node keeps paths
    // the same whether or not the view is modal.
    return (isModal() ? _layer->children().front() : _layer)->findPath(path);
}

void View::throwMissingChild(std::string_view path) const {
    // Searches again without the type, to tell a node of the wrong kind from a missing one.
    throw Error(fmt::format("fw.View.getChildFromWidget 无法获取显示对象，key : {} ({} in {} of {})", path,
                            findNode(path) ? "of another kind" : "missing", _layoutFile, _name));
}

pf::WidgetPtr View::setTapHandler(std::string_view path, std::function<void()> handler) {
    return setTapHandler(child(path), std::move(handler));
}

pf::WidgetPtr View::setTapHandler(const pf::WidgetPtr& target, std::function<void()> handler) {
    if (!target) throw Error("fw.View:onTap: " + _name + " gave no widget");
    target->setOnTap(std::move(handler));
    return target;
}

void View::setVisible(bool isShow) {
    if (_layer && _name != GUIDE_VIEW_NAME) _layer->setVisible(isShow);
}

bool View::isModal() const {
    // Read from the node tree rather than kept in a flag, so a plain root put in later by
    // `loadLayout` or `createLayer` makes the view non-modal again.
    return _layer && _layer->tag() == MODAL_TAG && !_layer->children().empty();
}

void View::setModal(bool modal, bool createLayer) {
    // The parameter hides the method of the same name, hence `this->`.
    if (modal && createLayer && !_layer) this->createLayer();
    if (!_layer || isModal() == modal) return;

    const pf::NodePtr old = _layer;
    pf::Node* parent = old->parent();
    // `old` keeps the node alive while it has no parent, and its running actions are kept for when
    // it is attached again.
    old->removeFromParent(pf::Cleanup::KeepActions);
    const bool visible = old->isVisible();
    if (modal) {
        _layer = pf::make<pf::TouchLayer>();
        _layer->setTag(MODAL_TAG);
        // Visibility moves to the new root. A hidden node inside the wrapper would stay hidden,
        // since `setVisible` acts on the root alone.
        old->setVisible(true);
        _layer->addChild(old);
    } else {
        _layer = old->children().front();
        _layer->removeFromParent(pf::Cleanup::KeepActions);
    }
    _layer->setVisible(visible);
    // The new root takes over the old one's z-order, so the view keeps its depth among its
    // siblings.
    if (parent) parent->addChild(_layer, old->zOrder());
}

void View::addCloseEvent() {
    const auto backdrop = _widget ? _widget->findChild<pf::Widget>(BACKDROP_NAME) : nullptr;
    if (!backdrop) return;
    backdrop->setTouchEnabled(true);
    onTap(backdrop, [this] {
        closeView();
        ViewHooks::getInstance().didCloseOnBackdrop(*this);
    });
}

void View::updatePreloadList(const std::vector<std::string>& files) {
    ViewPreloadManager::getInstance().updatePreloadList(files);
}

View::Targets View::getGuideTargetByChildIndex(const GuideInfo&) {
    throw Error("fw.View:getGuideTargetByChildIndex : override me " + _name);
}

pf::NodePtr View::getOpenTargetByChildIndex(int) {
    throw Error("fw.View:getOpenTargetByChildIndex : override me " + _name);
}

View::TipTargets View::getSystemOpenGuideTargets() {
    throw Error("fw.View:getSystemOpenGuideTargets must be override.");
}

View::Targets View::getTargetListByIndexList(const GuideInfo& info, const Targets& candidates) {
    Targets targets;
    for (const int position : info.indexList) {
        // Positions that are out of range or null are left out, so the result can be shorter than
        // the list: {1, 5, 2} with three widgets gives the first and the second.
        const pf::WidgetPtr* candidate = elementAt(candidates, position);
        if (candidate && *candidate) targets.push_back(*candidate);
    }
    return targets;
}

void View::detectSystemOpen() {
    const Signal<>* notice = ViewHooks::getInstance().systemOpenNotice(*this);
    // Without a notice `_openTips` stays null, which the tip methods below and `shutDown` test
    // for.
    if (!notice) return;
    _openTips = std::make_unique<OpenTips>(*this);
    _openTips->follow(*notice);
}

void View::toggleOpenTip(bool visible) {
    if (_openTips) _openTips->setVisible(visible);
}

void View::finalizeOpenTip() {
    if (_openTips) _openTips->removeTip();
}

void addView(std::shared_ptr<View> view, EventList events) {
    currentState().addView(std::move(view), std::move(events));
}

std::vector<std::shared_ptr<View>> openViews() {
    const State* state = GamePlugin::getInstance().getCurrentState();
    // Without a current state there are no open views, so the answer is an empty list.
    return state ? state->getViewsOrder() : State::Views();
}

std::shared_ptr<View> getViewByName(std::string_view name) {
    const State* state = GamePlugin::getInstance().getCurrentState();
    return state ? state->getViewByName(name) : nullptr;
}

}  // namespace fw
