/*
 * Assembles a scene figure from a node and optional plugins, and passes scale, opacity and colour
 * on to the model and the effects in _effects. Derived constructors pick the parts through the add
 * methods, and the shared calls check for a missing one. finalize takes everything apart once;
 * after it the tweening calls and updateVisible do nothing, though a completion callback already
 * handed to callLater can still run.
 */
#include "scene/role/role_base.h"

#include "framework/util/lists.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton.h"
#include "scene/plugin/attr_bar.h"
#include "scene/plugin/chat.h"
#include "scene/plugin/move.h"
#include "scene/plugin/nick_name.h"
#include "scene/plugin/popup.h"
#include "scene/plugin/rotation.h"
#include "scene/role/role_layer.h"
#include "scene/scene_manager.h"
#include "ui/models/effect.h"
#include "ui/ui_style.h"

namespace gm::Role {

namespace {

constexpr int FADE_TAG = 7001;

// A scope apart from the roles, so that finalizing a role does not cancel the callbacks it has
// waiting here. Such a callback must not count on the role being alive.
struct LastingTimers : fw::Singleton<LastingTimers>, fw::Scope {};

/// Replaces a fade that still runs, which would otherwise have the last word.
void fade(pf::Node& node, double from, double to, double time) {
    node.stopActionsByTag(FADE_TAG);
    node.setOpacity(time > 0 ? from : to);
    if (time > 0) node.runAction(pf::fadeTo(time, to), FADE_TAG);
}

void fadeModel(Plugin::Armature& model, double opacity, double time) {
    const auto& body = model.armature();
    const auto& shadow = model.shadow();
    // Both are read before model.setOpacity puts the target on the model. In a fade from 255 to 0
    // each part then starts at 255 again, while the model already counts as 0.
    const double bodyFrom = body ? body->opacity() : opacity;
    const double shadowFrom = shadow ? shadow->opacity() : opacity;
    model.setOpacity(opacity);
    if (body) fade(*body, bodyFrom, opacity, time);
    if (shadow) fade(*shadow, shadowFrom, opacity, time);
}

}  // namespace

static_assert(RoleBase::NAME_DEPTH >= RoleLayer::OVER_FIGURES, "a name stands over the figures in front");

RoleBase::RoleBase() : _ui(pf::make<RoleNode>()) {}

// The node leaves the scene even without finalize, but the plugins are finalized only there, as
// onFinalize no longer reaches a derived class from a base destructor.
RoleBase::~RoleBase() {
    _ui->removeFromParent();
}

bool RoleBase::finalize() {
    if (_hasFinal) return false;
    // Set first, so a second call made during the teardown returns false at once.
    _hasFinal = true;
    endScope();
    onFinalize();
    if (plugNick) plugNick->finalize();
    if (plugMove) plugMove->finalize();
    if (plugAttrBar) plugAttrBar->finalize();
    if (plugPopUp) plugPopUp->finalize();
    if (plugChat) plugChat->finalize();
    if (plugArmature) plugArmature->finalize();
    // The list is emptied before the loop, so nothing that runs in it can change what is looped
    // over.
    for (const auto& effect : std::exchange(_effects, {})) effect->finalize();
    if (const auto rotation = std::exchange(pluginRotation, nullptr)) rotation->finalize();
    _ui->removeFromParent();
    return true;
}

bool RoleBase::moving() const {
    return plugMove && plugMove->moving();
}

bool RoleBase::visible() const {
    return _ui->isVisible() && (!plugArmature || plugArmature->opacity() != 0);
}

void RoleBase::setVisible(bool visible) {
    if (visible == _ui->isVisible()) return;
    _ui->setVisible(visible);
    visibleChanged.notify();
}

void RoleBase::updateVisible() {
    if (!_hasFinal) updateVisible(SceneManager::getInstance().curPositionX());
}

void RoleBase::updateVisible(double positionX) {
    if (_hasFinal) return;
    // Only the role's own x counts, not its width: with positionX at -300, x 250 gives -50 and
    // hides it, while x 300 gives 0 and shows it.
    const double screenX = positionX + x();
    setVisible(screenX >= 0 && screenX <= pf::DESIGN_SIZE.width);
}

EffectPtr RoleBase::createPlugEffect(int zorder) {
    auto effect = Plugin::Effect::create();
    // A finalized effect instead of null lets callers go on without a check.
    if (_hasFinal) {
        effect->finalize();
        return effect;
    }
    _effects.push_back(effect);
    _ui->addChild(effect->ui(), zorder);
    effect->scaleTo(_forcedScale);
    return effect;
}

void RoleBase::freePlugEffect(const EffectPtr& effect) {
    if (const auto freed = fw::removeAt(_effects, fw::indexOf(_effects, effect))) (*freed)->finalize();
}

void RoleBase::scaleTo(double value, double time, Callback cb, ScaleAxis stype) {
    if (_hasFinal) return;
    // Remembered even when there are no effects, as createPlugEffect gives it to those made later.
    _forcedScale = value;
    if (plugArmature && plugArmature->armature()) plugArmature->scaleTo(value, time);
    const auto tween = pf::scaleTo(time, stype == ScaleAxis::Y ? 1 : value, stype == ScaleAxis::X ? 1 : value);
    for (const auto& effect : _effects) {
        if (effect->armature()) effect->armature()->runAction(tween);
    }
    callLater(time, std::move(cb));
}

void RoleBase::opacityTo(double opacity, std::optional<double> time, Callback cb) {
    if (_hasFinal) return;
    const double seconds = time.value_or(0);
    // The name does not fade: it goes at the start of a fade to 0 and comes at once with a higher
    // opacity.
    if (plugNick) plugNick->setVisible(opacity > 0);
    if (plugArmature) fadeModel(*plugArmature, opacity, seconds);
    for (const auto& effect : _effects) {
        if (!effect->armature()) continue;
        if (seconds == 0) effect->setOpacity(opacity);
        fade(*effect->armature(), effect->armature()->opacity(), opacity, seconds);
    }
    callLater(seconds, std::move(cb));
}

pf::ActionHandle RoleBase::colorTo(pf::Color color, double time, Callback cb) {
    if (_hasFinal) return {};
    const auto tween = pf::tintTo(time, color);
    for (const auto& effect : _effects) {
        if (effect->armature()) effect->armature()->runAction(tween);
    }
    callLater(time, std::move(cb));
    // The handle covers the model's tint only; the effects and the callback's timer run on if it
    // is stopped.
    return plugArmature && plugArmature->armature() ? plugArmature->armature()->runAction(tween) : pf::ActionHandle();
}

pf::Size RoleBase::getSize() const {
    if (plugArmature && plugArmature->armature()) return plugArmature->armature()->size();
    for (const auto& effect : _effects) {
        if (effect->armature()) return effect->armature()->size();
    }
    return {};
}

void RoleBase::showPopPicList(const std::vector<pf::NodePtr>& picList) {
    if (picList.empty()) return;
    // Three pictures 60 wide give a pitch of 78 and stand at -78, 0 and 78; the first one's width
    // serves for all.
    const double pitch = picList.front()->width() + 18;
    double left = -pitch * static_cast<double>(picList.size() - 1) / 2;
    for (const auto& picture : picList) {
        picture->setPosition(left, 235);
        picture->setOpacity(0);
        _ui->addChild(picture);
        // Each picture removes itself after 0.5 + 1 + 0.5 = 2 seconds.
        picture->runAction(pf::sequence(pf::spawn(pf::fadeIn(0.5), pf::scaleTo(0.5, 1.2)), pf::delay(1),
                                        pf::fadeOut(0.5), pf::removeSelf()));
        left += pitch;
    }
}

void RoleBase::addModel(const std::string& modelId, int depth) {
    plugArmature = Plugin::Armature::create();
    if (!modelId.empty()) plugArmature->setName(modelId);
    _ui->addChild(plugArmature->ui(), depth);
}

void RoleBase::addNick(const std::string& name, int quality, double y, int depth) {
    plugNick = std::make_shared<Plugin::NickName>();
    plugNick->setName(name);
    plugNick->setColor(Common::UIStyle::qualityColor(quality));
    plugNick->setY(y);
    _ui->addChild(plugNick->ui(), depth);
}

void RoleBase::addMovement() {
    // Takes the model as it is now, so addModel has to come first.
    plugMove = std::make_shared<Plugin::Move>(_ui, plugArmature);
}

void RoleBase::addChat(std::optional<double> interval) {
    plugChat = std::make_shared<Plugin::Chat>(_ui);
    if (interval) plugChat->interval = *interval;
}

// A mark stays out of _effects: the role's scale, fades and tints pass it by, and its holder must
// free it through dropMark.
EffectPtr RoleBase::addMark(const std::string& effectId, pf::Vec2 position, int depth) {
    auto mark = Plugin::Effect::create(effectId);
    mark->setPosition(position);
    mark->play();
    _ui->addChild(mark->ui(), depth);
    return mark;
}

void RoleBase::dropMark(EffectPtr& mark) {
    if (const auto dropped = std::exchange(mark, nullptr)) dropped->finalize();
}

void RoleBase::callLater(double time, Callback cb) {
    if (cb) LastingTimers::getInstance().after(time, std::move(cb));
}

}  // namespace gm::Role
