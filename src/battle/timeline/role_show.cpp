/*
 * Runs hero showcases, each with a figure on its own layer, a timeline that starts after a second,
 * and a delayed release. A singleton list owns them, so a showcase can live on after it was told
 * to finish and let its timeline run out. Starting a new one erases those that have ended, then
 * finalizes the newest of the rest.
 */
#include "battle/timeline/role_show.h"

#include "battle/timeline/effect_scripts.h"
#include "battle/timeline/fight_handle.h"
#include "battle/timeline/stand_in_units.h"
#include "framework/runtime.h"
#include "scene/plugin/attr_bar.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/battle_roles.h"
#include "ui/ui_style.h"

namespace gm::FightPlugin {
namespace {

class RoleShow : public fw::Scope {
public:
    RoleShow(std::string heroId, const std::string& name, int quality, pf::Node& parent)
        : _heroId(std::move(heroId)), _layer(parent.add()) {
        createRole(name, quality);
        _effectTimer = after(1, &RoleShow::playEffect);
    }

    /// A timeline that has begun gets ten more seconds to end.
    void finalize() {
        // Both the next showcase and the returned function can call this; the flag keeps a second
        // call from starting another repeating timer.
        if (std::exchange(_hasFinal, true)) return;
        // Otherwise a showcase closed within its first second would still start its timeline.
        _effectTimer.remove();
        every(1, &RoleShow::tryFreeResource);
    }

private:
    static constexpr int MAX_PUT_OFF = 10;

    void createRole(const std::string& name, int quality) {
        const pf::Vec2 place = pf::DESIGN_SIZE.center() - pf::Vec2(0, 60);
        const auto role = std::make_shared<Role::RoleFightDemo>(_heroId, place, false, _layer.get());
        role->plugAttrBar->ui()->setVisible(false);
        role->plugNick->setName(name);
        role->plugNick->setColor(gm::Common::UIStyle::qualityColor(quality));
        _heroUnit = std::make_shared<FightUnit::FightUnitDemo>(role, Fight::Config::SIDE_LEFT);
    }

    void playEffect() {
        _handle->parent = _layer;
        // The attacker must be set before the tree is built, because the script receives this
        // handle and may look up "f".
        _handle->fightUnit = _heroUnit;
        _handle->effectNode = FightEffect::Common::getHeroEffectNode(_heroId, _handle.get());
        if (_handle->effectNode) _handle->execute();
    }

    void tryFreeResource() {
        // The count grows only while the timeline plays: ten ticks return here and the eleventh
        // frees everything. A timeline that is already over is freed on the first tick.
        if (_handle->isPlaying() && _freeCount++ < MAX_PUT_OFF) return;
        _heroUnit->finalize();
        _layer->removeFromParent();  // so that a panel that outlives the showcase keeps no layer of it
        endScope();
    }

    std::string _heroId;
    pf::NodePtr _layer;
    FightUnit::ActorPtr _heroUnit;
    FightData::FightHandlePtr _handle = FightData::FightHandle::create();
    fw::Timer _effectTimer;
    int _freeCount = 0;
    bool _hasFinal = false;
};

/// The newest is the current one; the others are waiting to be freed.
struct Showcases : fw::Singleton<Showcases> {
    std::vector<std::unique_ptr<RoleShow>> shows;
};

}  // namespace
}  // namespace gm::FightPlugin

namespace gm::FightEffect::Common {

std::function<void()> playHeroShow(const std::string& heroId, const std::string& name, std::optional<int> quality,
                                   pf::Node& parent) {
    using FightPlugin::RoleShow;
    constexpr int DEFAULT_QUALITY = 2;
    auto& shows = FightPlugin::Showcases::getInstance().shows;
    // Ended showcases are destroyed here, not in `tryFreeResource`, which is still running inside
    // the object when it ends the scope.
    std::erase_if(shows, [](const auto& show) { return show->hasEnded(); });
    if (!shows.empty()) shows.back()->finalize();
    // The list holds pointers, so its growth never moves a `RoleShow` to which timers and returned
    // functions are bound.
    shows.push_back(std::make_unique<RoleShow>(heroId, name, quality.value_or(DEFAULT_QUALITY), parent));
    return shows.back()->makeHandle(&RoleShow::finalize);
}

}  // namespace gm::FightEffect::Common
