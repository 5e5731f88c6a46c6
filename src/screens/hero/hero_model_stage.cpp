/*
 * Stands the models on the hero page: one model, or the player and the spouse side by side when
 * couple mode is on and the shown member is a married player. The choice is made again on each
 * refresh, and single, couple and fashion preview drawing share the _own slot, so each replaces
 * what another put there. _ownName records the model in that slot, which lets a repeated single
 * draw leave it standing. Background and evolution effects are kept apart from the models, and
 * release must run to cancel an evolution effect that is still waiting.
 */
#include "screens/hero/hero_model_stage.h"

#include "model/core/character_data_proxy.h"
#include "model/core/model_paths.h"
#include "model/core/util.h"
#include "model/marry/marry_command.h"
#include "model/marry/marry_data_proxy.h"
#include "model/pack/check_item.h"
#include "platform/widgets/label.h"
#include "tables/t_partner_template_table.h"
#include "ui/models/armature_ui.h"
#include "ui/models/effect.h"
#include "ui/ui_style.h"

namespace gm::Common {
namespace {

constexpr int NAME_STYLE = 5;
constexpr int MODEL_DEPTH = 1;
constexpr int NAME_DEPTH = 1;
constexpr int EVOLUTION_DEPTH = 5;
constexpr int SPOUSE_CAREER = 4;

namespace PREVIEW {
constexpr int SUIT = 11;
constexpr int RING = 12;
}  // namespace PREVIEW

Character::CharacterDataProxy& characters() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

Marry::MarryDataProxy& marriage() {
    return fw::getDataProxy<Marry::MarryDataProxy>();
}

// Any value other than MALE yields MALE.
int oppositeSex(int sex) {
    return sex == SEX::MALE ? SEX::FEMALE : SEX::MALE;
}

}  // namespace

// The two places face each other, and the names grow outwards. With showName's offset of 25, the
// left name ends at 185 + 25 = 210 and the right one starts at 245 - 25 = 220, so they cannot
// overlap. Any sex but FEMALE takes the left place.
HeroModelStage::Place HeroModelStage::armatureConf(int sex) {
    return sex == SEX::FEMALE ? Place{245, -1, 0} : Place{185, 1, 1};
}

bool HeroModelStage::coupleApplies(const Hero::Fighter& shown) const {
    return _couple && shown.isMe() && marriage().isMeMarry();
}

void HeroModelStage::setCouple(bool couple, const Hero::Fighter& shown) {
    // The exchange returns the previous state, so setting the same value again does not rebuild
    // the models.
    if (std::exchange(_couple, couple) != couple) refreshArmature(shown);
}

void HeroModelStage::refreshArmature(const Hero::Fighter& shown) {
    coupleApplies(shown) ? drawCouple() : showSingleArmature(shown);
}

void HeroModelStage::onSpouseDetails(const Hero::Fighter& shown) {
    // Just the spouse is redrawn; the player's own model does not depend on these details.
    if (coupleApplies(shown)) showCoupleArmature();
}

void HeroModelStage::drawCouple() {
    showCoupleArmature();
    const CharacterVO& player = Util::getCharacterVO();
    const Place place = armatureConf(player.sex);
    removeModel(_own);
    setBgEffect(characters().getCharacterBgEffectId());
    placeOwn(characters().getCharacterModule().modelId, {place.x, FEET_Y}, place.facing);
    _own->setPlayAttackItvl(0);
    showName(_ownLabel, player.name, place);
}

void HeroModelStage::showCoupleArmature() {
    // The request goes out on the first draw alone. onSpouseDetails comes back through this
    // method, so without the flag every such redraw would ask again.
    if (!std::exchange(_marriageAsked, true)) marriage().net().send38000();
    removeModel(_spouse);
    const Marry::MarryVo& record = marriage().marryVo;
    const int sex = oppositeSex(Util::getCharacterVO().sex);
    std::string model;
    // The spouse's plain model is the starting choice, and a star level of 0 is raised to 1 for
    // the lookup.
    if (const auto plain =
            Util::getCharacterModel(SPOUSE_CAREER, sex, Util::ModelType::BATTLE, std::max(1, record.coupleStarlv))) {
        model = plain->id;
    }
    // A suit replaces the plain model if its id resolves to a positive model id; otherwise the
    // plain one stays.
    if (record.coupleSuitId > 0) {
        if (const auto suit = Pack::CheckItem::checkEquipModule(record.coupleSuitId); suit && *suit > 0)
            model = std::to_string(*suit);
    }
    const Place place = armatureConf(sex);
    _spouse = addArmature(model, {place.x, FEET_Y}, place.facing);
    _spouse->setPlayAttackItvl(0);
    showName(_spouseLabel, record.coupleName, place);
}

void HeroModelStage::showSingleArmature(const Hero::Fighter& shown) {
    std::string model;
    if (shown.isMe()) {
        model = characters().getCharacterModule().modelId;
    } else if (shown.hero()->abilitytpl) {
        model = shown.hero()->abilitytpl->model;
    }
    // The labels are hidden, not removed, so showName can bring them back without building them
    // again.
    for (const auto* label : {&_ownLabel, &_spouseLabel}) {
        if (*label) (*label)->setVisible(false);
    }
    // The same model stays where it stands: opening the strip redraws it several times in a row.
    if (!_own || _ownName != model) placeOwn(model, singleAt(), 1);
    removeModel(_spouse);
    setBgEffect(shown.isMe() ? characters().getCharacterBgEffectId() : std::nullopt);
}

/// A single model stands at the layout's mark, in the middle above the stars.
pf::Vec2 HeroModelStage::singleAt() const {
    return _upper->child("model")->position();
}

void HeroModelStage::placeOwn(const std::string& model, pf::Vec2 at, int facing) {
    removeModel(_own);
    _own = addArmature(model, at, facing);
    // Stored after removeModel, which clears the name along with the old model.
    _ownName = model;
}

std::shared_ptr<ArmatureUI> HeroModelStage::addArmature(const std::string& model, pf::Vec2 at, int facing) {
    auto armature = ArmatureUI::addTo(*_upper, {.position = at, .zOrder = MODEL_DEPTH});
    // The model must be loaded before its height is read below.
    armature->loadFromArmatureName(model);
    armature->setFaceDict(facing);
    // The rule draws every model at scale 1; the tallest then reached into the hero's name, so they stand smaller.
    const double room = _upper->child("LabHeroName")->boundingBox().y - NAME_GAP - at.y;
    // The room runs from the feet to NAME_GAP short of the hero's name. With 300 of room, a model
    // 400 high is scaled to 0.75, and one 250 high is left as it is.
    const double height = armature->plugArmature().height();
    if (height > room) armature->plugArmature().scaleTo(room / height);
    return armature;
}

// An empty id just removes the present effect, which is how a hero's page loses the player's
// background.
void HeroModelStage::setBgEffect(std::optional<int> effectId) {
    if (_bgEffect) _bgEffect->finalize();
    _bgEffect.reset();
    if (effectId) addBgEffect(*effectId);
}

void HeroModelStage::addBgEffect(int effectId) {
    _bgEffect = Plugin::Effect::addTo(*_upper, std::to_string(effectId), _upper->child("ringEffect")->position(), 0);
    _bgEffect->play();
}

void HeroModelStage::showName(std::shared_ptr<pf::Label>& label, const std::string& text, const Place& place) {
    if (!label) {
        // Another player's name: a plain label, never markup.
        label = _upper->add<pf::Label>(text);
        UIStyle::apply(*label, NAME_STYLE);
        label->setAnchor({place.nameAnchor, 0.5});
        label->setPosition(place.x + place.facing * 25, NAME_Y);
        label->setZOrder(NAME_DEPTH);
    }
    label->setVisible(true);
}

void HeroModelStage::removeModel(std::shared_ptr<ArmatureUI>& model) {
    if (!model) return;
    model->finalize();
    model->removeFromParent();
    model.reset();
    // Compares the addresses of the slots, since the pointer itself is already null here. Removing
    // the spouse thus leaves _ownName untouched.
    if (&model == &_own) _ownName.clear();
}

void HeroModelStage::onFashionPrewData(int kind, int modelId) {
    // Ids of 0 or less are ignored, and what is shown stays.
    if (modelId <= 0) return;
    if (kind == PREVIEW::SUIT) {
        const Place place = armatureConf(Util::getCharacterVO().sex);
        const bool married = marriage().isMeMarry();
        // The previewed suit stands where the player would: at the couple's place when married,
        // else at the single mark facing 1.
        placeOwn(std::to_string(modelId), married ? pf::Vec2{place.x, FEET_Y} : singleAt(), married ? place.facing : 1);
    } else if (kind == PREVIEW::RING) {
        setBgEffect(modelId);
    }
}

// Puts back what the preview replaced, taken afresh from the character data, so nothing has to be
// saved when a preview starts.
void HeroModelStage::cancelFashionPrewData(int kind, const Hero::Fighter& shown) {
    if (kind == PREVIEW::SUIT) refreshMarryArmature();
    if (kind == PREVIEW::RING) refreshBgEffect(shown);
}

void HeroModelStage::refreshMarryArmature() {
    const Place place = armatureConf(Util::getCharacterVO().sex);
    const bool married = marriage().isMeMarry();
    placeOwn(characters().getCharacterModule().modelId, married ? pf::Vec2{place.x, FEET_Y} : singleAt(),
             married ? place.facing : 1);
}

void HeroModelStage::refreshBgEffect(const Hero::Fighter& shown) {
    setBgEffect(shown.isMe() ? characters().getCharacterBgEffectId() : std::nullopt);
}

void HeroModelStage::onEvolutionHeroRes(int result) {
    if (result != 0) return;
    if (_evolution) _evolution->finalize();
    _evolution.reset();
    // Results that arrive while a delay is running share its one effect: two within
    // EVOLUTION_DELAY play it once.
    if (_effectTimer.isRunning()) return;
    _effectTimer = _scope.after(EVOLUTION_DELAY, [this] {
        _evolution = Plugin::Effect::addTo(*_upper, EVOLUTION_EFFECT, EVOLUTION_AT, EVOLUTION_DEPTH);
        // Once played, the effect drops its own pointer, so a later result or release does not
        // finalize it again.
        _evolution->playOnce([this] { _evolution.reset(); });
    });
}

void HeroModelStage::release() {
    if (_evolution) _evolution->finalize();
    _evolution.reset();
    removeModel(_own);
    removeModel(_spouse);
    // Without this, a pending delay could still add an effect to _upper after the release.
    _effectTimer.invalidate();
    for (auto* label : {&_ownLabel, &_spouseLabel}) {
        if (*label) (*label)->removeFromParent();
        label->reset();
    }
}

}  // namespace gm::Common
