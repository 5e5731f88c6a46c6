/*
 * Shows a battle's progress from values that the fight manager publishes. The _shows flags given
 * by each subclass decide which parts of the common layout are visible and which init steps run,
 * so members such as _counter and _waveBanner stay null in views without that part. Bindings then
 * keep the labels and stars up to date. The wave banner waits for the start effect:
 * _startEffectPlays holds it back until the effect's callback clears the flag.
 */
#include "screens/battle/panels/info_views.h"

#include <algorithm>

#include "battle/flow/fight_manager.h"
#include "model/core/texts.h"
#include "platform/actions/actions.h"
#include "ui/ui_style.h"

namespace gm::Fight {
namespace {

constexpr int MAX_STARS = 3;

FightManager& manager() {
    return FightManager::getInstance();
}

}  // namespace

// The glow effect's own node becomes the skin, placed in the parent of the background so that both
// use the same coordinates. _skins and _bgSkins grow together, and setCurrentValue relies on their
// equal indexes.
void FightStarsList::append(pf::NodePtr, pf::NodePtr bgSkin) {
    const auto glow = Plugin::Effect::addTo(*bgSkin->parent(), "50029_b", bgSkin->position() + pf::Vec2(1, 1));
    glow->play();
    _skins.push_back(glow->ui());
    _bgSkins.push_back(std::move(bgSkin));
}

void FightStarsList::setCurrentValue(int value) {
    const int count = static_cast<int>(_skins.size());
    // Clamped to the stars appended so far: with three stars a value of 5 counts as 3, and a list
    // without stars stays at 0.
    const int previous = std::exchange(_currentValue, std::clamp(value, 0, count));
    // A previous value of 0 has no star at previous - 1. One effect is made on first use and moved
    // about, so a fall from 3 to 1 bursts once, at the third star.
    if (previous != _currentValue && previous != 0) {
        const auto& lost = _skins[previous - 1];
        if (!_lossEffect) _lossEffect = Plugin::Effect::addTo(*lost->parent(), "50030_a");
        _lossEffect->ui()->setPosition(lost->position());
        _lossEffect->play(Plugin::Effect::PLAY_ONCE);
    }
    for (int i = 0; i < count; ++i) {
        _skins[i]->setVisible(i < _currentValue);
        _bgSkins[i]->child("star")->setVisible(i < _currentValue);
    }
}

void FightInfoView::initialize() {
    loadBattleLayout(formatText("ui/%s.json", {Config::PANEL_INFO_BAR}));
    bind(manager().specialEvent, [this](const std::shared_ptr<FightSpecialEvent::Base>& event) {
        // A null event leaves the visibility as it was.
        if (event) widget()->setVisible(event->name() != FightSpecialEvent::Boss::NAME);
    });

    _root = child("battle_stars");
    _root->child("roundBg")->setVisible(_shows.round);
    _root->child("img_starsBG")->setVisible(_shows.stars);
    _root->child("waveBg")->setVisible(_shows.waves);
    // The stars have to be appended before initRoundLable binds curStar, since its handler clamps
    // the value to the number of stars in the list.
    if (_shows.stars) initStarList();
    if (_shows.round) initRoundLable();
    if (_shows.waves) initCurWaveLable();
    initFightStartEff();
}

void FightInfoView::initRoundLable() {
    const bool countsDeaths = manager().plugStar().starType() == Config::STAR_TYPE_DEAD;
    const auto caption = _root->child<pf::Label>("roundBg/caption");
    caption->setText(countsDeaths ? "死亡" : Util::textWithStringID("TEXT_BATTLE_ROUND_NUM"));
    caption->setTextColor(Util::colorWithId(FONT_COLOR::ORANGE));
    _counter = _root->child<pf::Label>("roundBg/counter");
    bind(manager().vo().curStar, &FightInfoView::updateCurStar);
    // The same counter serves both captions: 5 against a limit of 20 reads "5/20", be it rounds or
    // deaths.
    bind(manager().plugStar().starValue, [this] {
        updateCurRound();
        // The limit is written after the value, and may change while the stars do not.
        after(0, &FightInfoView::updateCurRound);
    });
}

void FightInfoView::initStarList() {
    for (int i = 1; i <= MAX_STARS; ++i) {
        _stars.append(nullptr, _root->child("img_starsBG/img_starBg_" + std::to_string(i)));
    }
}

void FightInfoView::initCurWaveLable() {
    _waveLabel = _root->child<pf::Label>("waveBg/wave");
    // The layout stands the banner above the fighters and below the automatic play's note, not at the panel's foot.
    _waveBanner = _root->child<pf::Label>("banner");
    if (!_shows.round) {
        for (const auto& label : {_waveLabel, _waveBanner}) label->setTextColor(Common::UIStyle::fromID(3).fontColor);
    }
    _waveLabel->setText(waveText());
    // No call is needed at once: the label has just been filled, and showWave would return anyway
    // while the start effect plays.
    bind(manager().vo().curWave, &FightInfoView::showWave, fw::CallNow::No);
}

void FightInfoView::initFightStartEff() {
    Plugin::Effect::addTo(*_root, "50049", {_root->width() / 2, 0})->playOnce(makeHandle([this] {
        _startEffectPlays = false;
        handlWaveLabel();
    }));
}

// The first banner is there at once as the start effect ends, and goes after a second's wait and a second's fade;
// the later ones fade in.
void FightInfoView::handlWaveLabel() {
    if (!_waveBanner) return;
    // showWave comes first, because it sets the texts and makes the banner visible. The fade-in
    // that it starts is then dropped, and full opacity is set in its place.
    showWave();
    _waveBanner->stopAllActions();
    _waveBanner->setOpacity(255);
    _waveBanner->runAction(pf::sequence(pf::delay(1), pf::fadeOut(1), pf::hide()));
}

void FightInfoView::updateCurRound() {
    _counter->setText(formatText("%d/%d", {manager().plugStar().starValue(), manager().vo().limitRound}));
}

void FightInfoView::updateCurStar(int curStar) {
    updateCurRound();
    _stars.setCurrentValue(curStar);
}

void FightInfoView::showWave() {
    if (!_waveBanner || _startEffectPlays) return;
    _waveLabel->setText(waveText());
    _waveBanner->setText(waveText());
    // Without this, the hide at the end of an earlier wave's sequence could take the new banner
    // away. One run lasts 2.5 seconds.
    _waveBanner->stopAllActions();
    _waveBanner->setVisible(true);
    _waveBanner->setOpacity(0);
    _waveBanner->runAction(pf::sequence(pf::fadeIn(1), pf::delay(0.5), pf::fadeOut(1), pf::hide()));
}

std::string FightInfoView::waveText() const {
    return formatText("%d/%d", {manager().vo().curWave(), manager().vo().totalWave});
}

fw::View::Targets FightInfoView::getGuideTargetByChildIndex(const GuideInfo& info) {
    // Only a view with both the round counter and the waves answers, and only for the index list
    // {1}. Each such call adds a new touchable widget over the counter's box.
    if (!_counter || !_shows.waves || info.indexList != std::vector{1}) return {};
    const auto target = _counter->parent()->add<pf::Widget>();
    target->setSize(_counter->size());
    target->setPosition(_counter->boundingBox().center());
    target->setTouchEnabled(true);
    return {target};
}

}  // namespace gm::Fight
