/*
 * Builds sentences for the hero strip and cards from hero records, growth rows and the server's
 * dismissal answers. Before a dismissal, dismissQuestion foretells the gains from local data;
 * afterwards dismissResultText picks a text by result code and hands a success to
 * dismissalGainsText, which lists what the answer really contains.
 */
#include "screens/hero/hero_texts.h"

#include <fmt/core.h>

#include "model/core/character_vo.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/hero/hero_data_proxy.h"
#include "model/hero/hero_events.h"
#include "model/pack/check_item.h"
#include "protocol/p17.pb.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_template_table.h"

namespace gm::Hero {
namespace {

constexpr int SOUL_ITEM = 16;

enum DISMISS_RESULT { DONE = 0, NO_SUCH_HERO = 1, ON_LINE_UP = 2, UNDER_CONTRACT = 3 };

HeroDataProxy& heroes() {
    return fw::getDataProxy<HeroDataProxy>();
}

}  // namespace

std::string contractOwnerName(Id64 owner) {
    // The player is marked by a reserved id, so it is tested before the id is looked up among the
    // heroes.
    if (owner == PLAYER_AS_CONTRACT_OWNER) return Util::getCharacterVO().name;
    const HeroPtr holder = heroes().getHeroInfoById(owner);
    return holder ? heroes().getHeroNameByTemplateId(holder->templateId) : std::string();
}

std::string levelAgainstCap(const HeroVO& hero) {
    // Without a limit the hero's own level stands in. A hero at 45 with a cap of 40 reads
    // "Lv.45/45".
    const int cap = std::max(heroes().getHeroLevelLimit(hero).value_or(hero.level), hero.level);
    return fmt::format("Lv.{}/{}", hero.level, cap);
}

// Each optional part ends in its own separator, because the soul points follow even when they are
// 0. With 3 essence, no awards and 50 soul points the middle reads "培养精华x3 、50魂力值".
std::string dismissQuestion(const HeroVO& hero) {
    std::string text = "解雇后所选英雄消失，可获得";
    if (const int essence = heroes().getHeroEssenceById(hero.id); essence > 0)
        text += fmt::format("培养精华x{} 、", essence);
    if (const auto* growth = heroes().getHeroAttributeUp(hero.templateId, hero.quality, hero.star)) {
        for (const auto& award : growth->dismiss_award)
            text += fmt::format("{}x{}、", Pack::CheckItem::checkName(award.item_id), award.count);
    }
    const int soul = heroes().getHeroSoul(hero.star, hero.quality, hero.level, hero.skills);
    return text + fmt::format("{}魂力值，是否确定解雇？", soul);
}

std::string dismissalGainsText(const google::protobuf::RepeatedPtrField<p17::AwardItem>& items) {
    std::string text = "解雇成功，获得了";
    for (const auto& item : items) {
        // Only the low part of the wide id is used as the template id.
        const auto templateId = static_cast<int>(item.item_id().low());
        if (templateId == SOUL_ITEM) {
            text += fmt::format("{}魂力值。", item.count());
        } else {
            text += fmt::format("{}x{}、", Pack::CheckItem::checkName(templateId), item.count());
        }
    }
    return text;
}

std::optional<std::string> dismissResultText(const p17::sc_17006& answer) {
    switch (answer.result()) {
        case DONE: return dismissalGainsText(answer.items());
        case NO_SUCH_HERO: return Util::textWithStringID("TEXT_HERO_DISMISS_FAILED_TIP");
        case ON_LINE_UP: return Util::textWithStringID("TEXT_HERO_DISMISS_CAN_NOT_ON_COMBAT");
        case UNDER_CONTRACT: return "英雄已签约其他英雄或被其他英雄签约";
        default: return std::nullopt;
    }
}

}  // namespace gm::Hero
