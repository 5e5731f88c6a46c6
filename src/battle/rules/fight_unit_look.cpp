// The side of a fight unit that shows: its role, its bars, its death and its revival.
#include <algorithm>

#include "battle/rules/battlefield.h"
#include "battle/rules/formation.h"
#include "battle/rules/unit_list.h"
#include "framework/util/math.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton.h"
#include "scene/plugin/attr_bar.h"
#include "scene/plugin/nick_name.h"
#include "scene/role/battle_roles.h"
#include "ui/models/effect.h"
#include "ui/ui_style.h"

namespace gm::FightUnit {

using namespace Fight::Config;
using Plugin::Armature;

namespace {

constexpr double DEATH_FADE_TIME = 0.8;
/// A fallen fighter's name and bars are gone sooner than his figure.
constexpr double PLATES_FADE_TIME = 0.3;

constexpr char REVIVAL_EFFECT[] = "50004";
constexpr int REVIVAL_DEPTH = 101;
/// Slots stand 110 points apart, as wide as a unit's type icon and bars: a little smaller, neighbours' bars keep a gap.
constexpr double BAR_SCALE = 0.85;

/// A fighter's name and bars.
std::vector<pf::NodePtr> namePlates(const Role::RoleBase& role) {
    std::vector<pf::NodePtr> plates;
    if (role.plugNick) plates.push_back(role.plugNick->ui());
    if (role.plugAttrBar) plates.push_back(role.plugAttrBar->ui());
    return plates;
}

}  // namespace

void FightUnitBase::enterField(bool disableInterlude, FuryBar furyBar) {
    pf::Vec2 start = birthPos();
    if (!disableInterlude && enableInterlued()) start.x += side() * INTERLUDE_OFFSET;
    _role = std::make_shared<Role::RoleFightDemo>(_vo->templateId, start, furyBar != FuryBar::NONE);

    bindRole(furyBar);
    _role->plugAttrBar->ui()->setScale(BAR_SCALE);
    bind(_vo->curHp, &FightUnitBase::onHpChanged);
    bind(_field.vo().curRound, &FightUnitBase::onRoundChanged, fw::CallNow::No);
    _vo->curRound = _field.vo().curRound();

    _role->plugNick->setName(_vo->name);
    _role->plugNick->setColor(Common::UIStyle::qualityColor(_vo->quality));
    _role->ui()->setZOrder(defaultZOrder());
    if (side() == SIDE_RIGHT) _role->plugArmature->setFaceDict(SIDE_LEFT);
    scaleForRow(_vo->row);
    keepClearOfNeighbours();
}

void FightUnitBase::bindRole(FuryBar furyBar) {
    auto& bar = *_role->plugAttrBar;
    bar.setStyle(_vo->style);
    bind(_vo->maxHp, [&bar](double hp) { bar.setMaxHp(hp); });
    bind(_vo->curHp, [&bar](double hp) { bar.setCurHp(hp); });
    if (furyBar == FuryBar::NONE) return;
    if (furyBar == FuryBar::DOUBLE) bar.useDoubleFuryProgress();
    bind(_vo->maxFury, [&bar](double fury) { bar.setMaxFury(fury); });
    bind(_vo->curFury, [&bar](double fury) { bar.setCurFury(fury); });
}

void FightUnitBase::leaveField() {
    // The model goes back to a pool, and must not fade on its next owner.
    if (const auto stopDeathFade = std::exchange(_stopDeathFade, nullptr)) stopDeathFade();
    if (const auto leaving = std::exchange(_role, nullptr)) leaving->finalize();
}

bool FightUnitBase::enableInterlued() const {
    const int kind = _field.vo().interludeType;
    return kind == INTERLUDE_TYPE_TWO_MOVE || (kind == INTERLUDE_TYPE_ONE_MOVE && side() == SIDE_RIGHT);
}

pf::Vec2 FightUnitBase::birthPos() const {
    return _vo->birthPos + pf::Vec2(_field.vo().waveShift(_field.vo().curWave), 0);
}

int FightUnitBase::defaultZOrder() const {
    const double y = _role ? _role->y() : _vo->birthPos.y;
    return UNIT_ZORDER_BASE - fw::toInt(y) + (side() == SIDE_RIGHT ? _vo->col : 0);
}

void FightUnitBase::resetOftScale() {
    if (!_role) return;
    scaleForRow();
    if (!standsAway()) {
        Fight::movePlates(*_role, std::exchange(_platesAway, {}).reversed());
        keepClearOfNeighbours();
    } else {
        keepPlatesClearAway();
    }
}

bool FightUnitBase::standsAway() const {
    return _role && pf::Vec2(_role->x(), _role->y()).distanceTo(birthPos()) >= 1;
}

void FightUnitBase::scaleForRow(std::optional<int> row) {
    Fight::scaleForRow(*_role, _field.vo().style(), row);
    if (_role->plugArmature) _rowOftScale = _role->plugArmature->oftScale;
}

// The rule scales a figure by its row alone and hangs every name and bars below the feet. In a wave of five with four
// tall foes a head reached into the plates of the fighter above, and in a line-up of five on the board's seven places a
// hero's head into the feet of the one above: a few points smaller, each stands clear. That line-up, or a team's
// member, also stands a hero right under another's plates: those hang over their owner's head instead. Each call starts
// from the rule's size and places.
void FightUnitBase::keepClearOfNeighbours() {
    if (!_role || !_role->plugArmature) return;
    auto& model = *_role->plugArmature;
    model.oftScale = _rowOftScale;
    model.scaleTo(model.scale());
    Fight::movePlates(*_role, std::exchange(_platesRaised, {}).reversed());

    std::vector<pf::Rect> plates, figures, standing;
    for (const auto& other : FightPlugin::unitsOf(_field.getSideUnitList(side()))) {
        if (other.get() == this || other->isDead() || !other->role()) continue;
        plates.push_back(Fight::platesOnSlot(*other->role(), other->birthPos(), other->_platesAway));
        figures.push_back(Fight::figureOnSlot(*other->role(), other->birthPos()));
        standing.push_back(Fight::aboveFeet(figures.back(), other->birthPos().y));
    }
    std::vector<pf::Rect> taken = plates;
    for (const pf::Rect& figure : figures) taken.push_back(Fight::withinSharedStrip(figure));
    Fight::keepClearOf(*_role, birthPos(), taken);
    // A neighbour's paw below his feet, in one pose and not the next, would raise these plates as he comes back from
    // an attack, and leave those of the row mixed: names hang over heads for what stands above the feet.
    taken = plates;
    taken.insert(taken.end(), standing.begin(), standing.end());
    const pf::Vec2 note =
        pf::DESIGN_SIZE.center() + pf::Vec2(_field.vo().waveShift(_field.vo().curWave), 0) +
        pf::Vec2(AUTO_NOTE_CENTRE.x - AUTO_NOTE_HALF.width, AUTO_NOTE_CENTRE.y - AUTO_NOTE_HALF.height);
    taken.emplace_back(note, pf::Size(2 * AUTO_NOTE_HALF.width, 2 * AUTO_NOTE_HALF.height));
    const int panels = _field.bossUnit() ? TOP_PANELS_DEPTH : ROUND_PANELS_DEPTH;
    _platesRaised = Fight::roomOverHead(*_role, birthPos(), taken, pf::DESIGN_SIZE.height - panels);
    Fight::movePlates(*_role, _platesRaised);
}

// A striker stands beside his target with his name under his feet as on his slot, where it may run into the target's
// as one line ("冰封的卡尔野猪") and his bars over the target's: while he stands there they hang over his head, when
// that is clear, or else over a tall target's figure (1-4's mammoth, "科多冰封的卡尔") rather than on his plates. Two
// who strike one target stand side by side ("野狼王奥格"): where the second finds no room, the first makes it. Each
// stop starts from the rule's places, and the slot takes them back.
void FightUnitBase::keepPlatesClearAway(bool answering) {
    if (!_role || !_role->plugArmature) return;
    Fight::movePlates(*_role, std::exchange(_platesAway, {}).reversed());
    std::vector<pf::Rect> plates, figures;
    for (const int each : {SIDE_LEFT, SIDE_RIGHT}) {
        for (const auto& other : FightPlugin::unitsOf(_field.getSideUnitList(each))) {
            // One who falls to the first of two blows fades with his plates showing as the striker steps on.
            if (other.get() == this || !other->role() || !other->visible()) continue;
            plates.push_back(Fight::withNameGap(Fight::platesOf(*other->role())));
            const pf::Vec2 feet = other->role()->ui()->toWorld({0, 0});
            figures.push_back(Fight::withinSharedStrip(Fight::figureOnSlot(*other->role(), feet)));
        }
    }
    const int panels = _field.bossUnit() ? TOP_PANELS_DEPTH : ROUND_PANELS_DEPTH;
    const pf::Vec2 feet = _role->ui()->toWorld({0, 0});
    std::vector<pf::Rect> taken = plates;
    taken.insert(taken.end(), figures.begin(), figures.end());
    _platesAway = Fight::roomOverHead(*_role, feet, taken, pf::DESIGN_SIZE.height - panels);
    const pf::Rect own = Fight::platesOnSlot(*_role, feet);
    const bool onPlates = std::ranges::any_of(plates, [&](const pf::Rect& box) { return box.intersects(own); });
    if (_platesAway == Fight::PlatesShift() && onPlates)
        _platesAway = Fight::roomOverHead(*_role, feet, plates, pf::DESIGN_SIZE.height - panels);
    Fight::movePlates(*_role, _platesAway);
    if (answering) return;
    const pf::Rect mine = Fight::withNameGap(Fight::platesOf(*_role));
    for (const int each : {SIDE_LEFT, SIDE_RIGHT}) {
        for (const auto& other : FightPlugin::unitsOf(_field.getSideUnitList(each))) {
            if (other.get() == this || !other->visible() || other->role()->moving() || !other->standsAway()) continue;
            if (mine.intersects(Fight::platesOf(*other->role()))) other->keepPlatesClearAway(true);
        }
    }
}

bool FightUnitBase::visible() const {
    return _role && _role->visible();
}

void FightUnitBase::setVisible(bool visible) {
    if (_role) _role->setVisible(visible);
}

void FightUnitBase::showDeath() {
    auto& model = *_role->plugArmature;
    model.playAction(Armature::ACT_SUFFER);
    model.lock = true;
    if (!model.armature()) return setVisible(false);

    const auto hide = makeHandle([this] { setVisible(false); });
    const auto fade = model.armature()->runAction(pf::sequence(pf::fadeOut(DEATH_FADE_TIME), pf::call(hide)));
    // The rule fades the figure alone, and his name and bars stood to its end, where one who walked through or fell
    // on the same spot read as one name with his ("野狼狼"): for legibility they fade first.
    std::vector<pf::ActionHandle> plates;
    for (const auto& plate : namePlates(*_role)) plates.push_back(plate->runAction(pf::fadeOut(PLATES_FADE_TIME)));
    _stopDeathFade = [fade, plates] {
        fade.stop();
        for (const auto& plate : plates) plate.stop();
    };
}

void FightUnitBase::showRevival() {
    if (_stopDeathFade) _stopDeathFade();
    auto& model = *_role->plugArmature;
    model.lock = false;
    model.playAction(Armature::ACT_STAND);
    if (model.armature()) model.armature()->setOpacity(255);
    for (const auto& plate : namePlates(*_role)) plate->setOpacity(255);
    setVisible(true);

    const auto glow = _role->createPlugEffect(REVIVAL_DEPTH);
    glow->setEffectId(REVIVAL_EFFECT);
    glow->setPosition(0, 100);
    glow->play(Armature::PLAY_ONCE, makeHandle([this, ended = std::weak_ptr(glow)] {
                   if (const auto effect = ended.lock()) _role->freePlugEffect(effect);
               }));
}

}  // namespace gm::FightUnit
