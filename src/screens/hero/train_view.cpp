/*
 * Shows the training of the hero at _index, or of the protagonist, and sends requests to train or
 * to save a roll. The count and the option are packed into _type, which chooseCount and
 * chooseOption each change in part and touchOnTrain unpacks again. A training passes the limit
 * check, then the option's own price, then the essence, where a shortage leads to an offer to pay
 * in crystals. The tab does not compute a roll: the HEROS_TRAIN_RESPOND event makes updateInfo
 * read the saved values and the roll again from the hero or the player.
 */
#include "screens/hero/train_view.h"

#include <cmath>

#include <fmt/core.h>

#include "framework/util/math.h"
#include "model/arena/arena_data_proxy.h"
#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/spending.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/core/view_controller.h"
#include "model/core/world_status.h"
#include "model/hero/hero_events.h"
#include "model/hero/hero_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "model/pack/pack_events.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/label.h"
#include "protocol/p12.pb.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_player_growup_table.h"
#include "tables/t_train_table.h"
#include "ui/choices/drop_down_list.h"
#include "ui/choices/radio_groups.h"
#include "ui/dialogs/message_box.h"
#include "ui/gauges/ui_progress_bar.h"
#include "ui/gauges/value_change_bar.h"
#include "ui/node_helpers.h"

namespace gm::Hero {
namespace {

/// The protagonist's limits come from this career's rows, whatever his own career.
constexpr int LIMIT_CAREER = 4;
// How many missing essences one crystal replaces; offerCrystals rounds up by it.
constexpr int ESSENCE_A_CRYSTAL = 2;
/// The line of the hero text file that tells the training's rules.
constexpr int RULES_LINE = 1;

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

// Serves both the player's and the heroes' growth rows, as their limit columns share the same
// names. A missing row gives limits of zero, with which updateInfo finds nothing left to train.
template <class Row>
TrainAttribute limitsOf(const Row* row) {
    if (!row) return {};
    return {row->hp_train_limit, row->atk_train_limit, row->pdef_train_limit, row->mdef_train_limit};
}

std::array<int, TrainView::ATTRIBUTES> asArray(const TrainAttribute& values) {
    return {values.hp, values.attack, values.pdef, values.mdef};
}

int essenceHeld() {
    return fw::getDataProxy<Pack::PackDataProxy>().getItemCountByTemplateId(TrainView::ESSENCE_TEMPLATE_ID);
}

}  // namespace

TrainView::TrainView(HeroTabArgs args) : HeroTabView(std::string(TRAIN_VIEW.name), args) {}

// Defined here because the header only declares RadioButtonGroup, and the unique_ptr that holds it
// needs the complete type to destroy it.
TrainView::~TrainView() = default;

void TrainView::initialize() {
    View::initialize();
    initComponents();
    // Has to come before showCosts, which multiplies the prices stored here.
    readCosts();
    showEssence();
    showCosts(1);
    addEventHandler(PACK_EVENT.UPDATE_ITEM, &TrainView::showEssence);
    // The lambda calls updateInfo without an index, so the reply refreshes whoever is shown and
    // does not switch heroes.
    addEventHandler(HEROS_EVENT.HEROS_TRAIN_RESPOND, [this] { updateInfo(); });
    updateInfo();
}

void TrainView::initComponents() {
    loadLayout("ui/new_hero_train_view.json");
    for (int i = 1; i <= ATTRIBUTES; ++i) {
        const auto holder = child("frame/bar" + std::to_string(i));
        auto& bar = _bars[i - 1] = holder->add<Util::UIValueChangeBar>();
        bar->setPosition(holder->child("barAt")->position());
    }
    // The captions use the level at the time the tab is built, while chooseCount reads it afresh.
    // After a rise from 39 to 40 the entry still reads "5次 40级", but the choice is accepted.
    const int level = Util::getCharacterVO().level;
    const double listWidth = child("frame/countHolder/countList")->width();
    _countList = child("frame/countHolder")->add<DropDownList>(true, listWidth, [this](const std::string&, int index) {
        chooseCount(index);
    });
    _countList->setPos({0, (child("frame/countHolder")->height() - DropDownList::HEIGHT_ITEM) / 2});
    _countList->setDataList(
        {"1次", level < FIVE_TIMES_LEVEL ? "5次 40级" : "5次", level < TEN_TIMES_LEVEL ? "10次 60级" : "10次"});
    std::vector<RadioButtonGroup::BoxPtr> boxes;
    for (int option = 1; option <= OPTIONS; ++option)
        boxes.push_back(child<pf::CheckBox>("frame/option" + std::to_string(option)));
    _options = std::make_unique<RadioButtonGroup>(boxes, [this](int option) { chooseOption(option); });
    _options->setSelectIndex(1);
    _trainButton = onTap("frame/trainBtn", &TrainView::touchOnTrain);
    _saveButton = onTap("frame/saveBtn", &TrainView::touchOnSave);
    onTap("frame/ruleLink", &TrainView::showRule);
}

// Costs, from the first three rows of the cost table: one training of each option.
void TrainView::readCosts() {
    // A table with fewer than three rows leaves the remaining prices at zero. Essence is read for
    // each option, gold only from the second row and crystals only from the third.
    const auto rows = tables::all<tables::Train>();
    for (int option = 1; option <= OPTIONS && option <= std::ssize(rows); ++option)
        _essence[option - 1] = rows[option - 1]->cost_item;
    // The gold price is converted to a number first, and one that cannot be read counts as 0.
    if (rows.size() >= 2) _goldPerTraining = fw::toNumber(rows[1]->cost_copper).value_or(0);
    if (rows.size() >= 3) _crystalPerTraining = rows[2]->cost_crystal;
}

void TrainView::showCosts(int times) {
    // Both totals are kept as well as shown, because touchOnTrain tests the purse against them.
    // They have to be renewed whenever the count changes.
    _goldCost = _goldPerTraining * times;
    _crystalCost = _crystalPerTraining * times;
    for (int option = 1; option <= OPTIONS; ++option) {
        child<pf::Label>("frame/itemCost" + std::to_string(option))
            ->setText(std::to_string(_essence[option - 1] * times));
    }
    child<pf::Label>("frame/goldCost")->setText(fw::numberToText(_goldCost));
    child<pf::Label>("frame/crystalCost")->setText(std::to_string(_crystalCost));
}

void TrainView::showEssence() {
    child<pf::Label>("frame/essenceHeld")->setText(std::to_string(essenceHeld()));
}

// Choices.

void TrainView::chooseCount(int choice) {
    const int level = Util::getCharacterVO().level;
    if (choice == 2 && level < FIVE_TIMES_LEVEL) {
        prompts().toast("主角达到40级时开启此功能");
        // The list already stands on the refused entry, so it is put back to the last accepted
        // one; _type and the costs are still untouched.
        return _countList->setSelectIndex(_lastCountChoice);
    }
    if (choice == 3 && level < TEN_TIMES_LEVEL) {
        prompts().toast("主角达到60级时开启此功能");
        return _countList->setSelectIndex(_lastCountChoice);
    }
    // Guards the index into COUNTS: choice 2 reads COUNTS[1], which is 5 trainings.
    if (choice < 1 || choice > std::ssize(TrainingType::COUNTS)) return;
    showCosts(TrainingType::COUNTS[static_cast<size_t>(choice - 1)]);
    // Changes the count and keeps the option. Type 3 is one training of option 3; with choice 2 it
    // becomes 3 * (2 - 1) + 3 = 6.
    _type = TrainingType::getTrainType(choice, TrainingType::getTrainTimesAndType(_type).option);
    _lastCountChoice = choice;
}

void TrainView::chooseOption(int option) {
    // The counterpart of chooseCount: the count stays and the option changes, so type 6 with
    // option 1 becomes 3 * (2 - 1) + 1 = 4.
    _type = TrainingType::getTrainType(TrainingType::getTrainTimesAndType(_type).countChoice, option);
}

// The shown hero.

Id64 TrainView::heroId() const {
    // The protagonist is no entry of the hero list and is sent under a reserved id, which also
    // stands in when the index has no hero.
    if (_index == PLAYER_INDEX) return PLAYER_AS_HERO;
    const HeroPtr hero = heroes().getHeroByIndex(_index);
    return hero ? hero->id : PLAYER_AS_HERO;
}

TrainAttribute TrainView::limits() const {
    if (_index == PLAYER_INDEX) {
        const auto& player = Util::getCharacterVO();
        using Growup = tables::PlayerGrowup;
        return limitsOf(tables::find(&Growup::career, LIMIT_CAREER, &Growup::star_lev, player.starLevel,
                                     &Growup::quality, player.quality));
    }
    const HeroPtr hero = heroes().getHeroByIndex(_index);
    if (!hero) return {};
    using Growth = tables::PartnerGrowth;
    // Template, star and quality all have to match, so the limits change whenever a hero's star or
    // quality leads to another row.
    return limitsOf(
        tables::find(&Growth::id, hero->templateId, &Growth::star, hero->star, &Growth::quality, hero->quality));
}

void TrainView::updateInfo(std::optional<int> index) {
    if (index) _index = *index;
    // A hero dismissed or traded meanwhile leaves no one at its index: the tab falls back to the protagonist.
    if (_index != PLAYER_INDEX && !heroes().getHeroByIndex(_index)) _index = PLAYER_INDEX;
    const HeroPtr hero = _index == PLAYER_INDEX ? nullptr : heroes().getHeroByIndex(_index);
    const auto& player = Util::getCharacterVO();
    // A null hero stands for the protagonist from here on, whose values and roll come from the
    // character data.
    const TrainAttribute saved = hero ? hero->trainAttr : player.trainAttr;
    const TrainAttribute roll = hero ? hero->trainResult : player.trainResult;
    bool physical = true;
    if (hero) {
        const auto* kind = tables::find(&tables::PartnerTemplate::id, hero->templateId);
        physical = attacksPhysically(kind);
    }
    child<pf::Label>("frame/attackCaption")->setText(physical ? "物攻" : "法攻");

    const auto limit = asArray(limits());
    const auto value = asArray(saved);
    const auto change = asArray(roll);
    // Starts from false and is raised by a single attribute below its limit: with limits of 100,
    // values of 100, 100, 100 and 99 still allow training.
    _canTrain = false;
    for (int i = 0; i < ATTRIBUTES; ++i) {
        auto& bar = _bars[static_cast<size_t>(i)]->progressBar();
        bar.setCurValue(-1);
        bar.setMaxValue(limit[static_cast<size_t>(i)]);
        if (value[static_cast<size_t>(i)] < limit[static_cast<size_t>(i)]) _canTrain = true;
    }
    // A roll of four zeros counts as no roll. One changed attribute, even a lowered one, is enough
    // to show the save button.
    const bool rolled = roll != TrainAttribute{};
    Util::setShown(_saveButton, rolled);
    for (int i = 0; i < ATTRIBUTES; ++i) {
        const auto at = static_cast<size_t>(i);
        _bars[at]->progressBar().setCurValue(value[at]);
        _bars[at]->setChangeValue(rolled ? change[at] : 0);
        // A full attribute shows its limit mark in place of the change. Equality already counts as
        // full, which matches the strict comparison behind _canTrain.
        const bool full = value[at] >= limit[at];
        _bars[at]->changeShow(!full);
        child("frame/limit" + std::to_string(i + 1))->setVisible(full);
    }
}

// Training.

void TrainView::touchOnTrain() {
    if (!_canTrain) {
        prompts().ask("培养已达到上限，是否通过进化提高上限？",
                      makeHandle([] { sendStateEvent(HEROS_EVENT.HERO_CHANGE_TAB, std::string("evolve")); }));
        return;
    }
    const auto [choice, times, option] = TrainingType::getTrainTimesAndType(_type);
    // The option's own price is tested before the essence, so the offer of crystals appears only
    // to a player who has passed this step.
    if (option == 2 && !Util::useGold(static_cast<std::int64_t>(_goldCost), true)) return;
    if (option == 3 && fw::getDataProxy<Character::CharacterDataProxy>().getDiamondCount() < _crystalCost) {
        return prompts().queryRecharge();
    }
    // For 5 trainings at 20 essences each this is 100; with 70 held, offerCrystals gets a
    // shortfall of 30.
    const int needed = _essence[static_cast<size_t>(option - 1)] * times;
    if (needed > essenceHeld()) return offerCrystals(needed - essenceHeld());
    sendTraining(false);
}

void TrainView::offerCrystals(int shortfall) {
    // Rounds up, so that an odd shortfall is covered: 7 gives (7 + 1) / 2 = 4 crystals, and 6
    // gives 7 / 2 = 3.
    const int crystals = (shortfall + ESSENCE_A_CRYSTAL - 1) / ESSENCE_A_CRYSTAL;
    const int challenges = fw::getDataProxy<Arena::ArenaDataProxy>().leftTimes;
    const std::string text = fmt::format(
        "培养精华不足，还差{}个。\n\n可前往竞技场获得或用绑定水晶替换培养精华。\n\n（竞技场剩余挑战次数：{}）",
        shortfall, challenges);
    Confirm box{.text = text, .buttons = {"竞技场", std::to_string(crystals), "取消"}};
    // Buttons are counted from 1, as in the answer below; the second has the crystal price as its
    // caption and gets the icon beside it.
    box.icons = {{2, ButtonIcon::BIND_CRYSTAL}};
    box.onClose = makeHandle([this, crystals](const Answer& answer) {
        if (answer.button == 1) {
            // Read again at the time of the answer, since the number in the text dates from the
            // opening of the box.
            if (fw::getDataProxy<Arena::ArenaDataProxy>().leftTimes > 0) {
                GlobalViewCtl::openViewByNameInCondition("DueltemplePanelView");
            } else {
                prompts().toast("竞技场当前没有挑战次数");
            }
        } else if (answer.button == 2) {
            if (crystals > fw::getDataProxy<Character::CharacterDataProxy>().getDiamondCount()) {
                prompts().queryRecharge();
            } else {
                sendTraining(true);
            }
        }
    });
    prompts().confirm(std::move(box));
}

void TrainView::sendTraining(bool useCrystal) {
    // The hero and the type are taken at the time of sending; the last field is 1 when crystals
    // replace the missing essence.
    sendStateEvent(HEROS_EVENT.HEROS_TRAIN, HeroTraining{heroId(), _type, useCrystal ? 1 : 0});
}

void TrainView::touchOnSave() {
    // Only the id goes out, as the roll is not kept in this tab but in the trainResult that
    // updateInfo shows.
    sendStateEvent(HEROS_EVENT.HEROS_TRAIN_SAVE, heroId());
}

void TrainView::showRule() {
    Common::TipBox::show({.text = Util::fileText("txthero", RULES_LINE), .buttons = {BUTTON::OK}});
}

}  // namespace gm::Hero
