#include "framework/view.h"
#include "gallery/entry.h"
#include "model/armory/armory_routes.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_routes.h"
#include "platform/widgets/list_view.h"
#include "screens/armory/hero_alliance.h"
#include "tables/t_chapter_template_table.h"

namespace gm {

GALLERY(ARMORY_VIEW) {
    ARMORY_VIEW.open();
    settleSeconds = 1;
}

/// The two-star altar's discount, its full price struck through.
GALLERY(ARMORY_VIEW, "discount") {
    ARMORY_VIEW.open({.altarStar = 2});
    settleSeconds = 1;
}

/// A young player meets the altars of two and three stars locked, each with what opens it.
GALLERY(ARMORY_VIEW, "locked_altars") {
    Util::getCharacterVO().level = 10;
    ARMORY_VIEW.open();
    settleSeconds = 1;
}

GALLERY(ARMORY_VIEW, "free_heroes") {
    ARMORY_VIEW.open({.openId = ARMORY::ACTIVITY_ID::GIVE_HERO});
    settleSeconds = 2;
}

/// A young player sees what each free hero asks, the values in their own colour.
GALLERY(ARMORY_VIEW, "free_heroes_young") {
    Util::getCharacterVO().teamEstimate = 100;
    ARMORY_VIEW.open({.openId = ARMORY::ACTIVITY_ID::GIVE_HERO});
    settleSeconds = 2;
}

GALLERY(ARMORY_VIEW, "alliance") {
    ARMORY_VIEW.open({.openId = ARMORY::ACTIVITY_ID::HERO_ALLIANCE});
    settleSeconds = 2;
}

/// Every other stage of the alliance has no tries left today: those rows offer no button to press.
GALLERY(ARMORY_VIEW, "alliance_no_tries") {
    ARMORY_VIEW.open({.openId = ARMORY::ACTIVITY_ID::HERO_ALLIANCE});
    step(1);
    auto& dungeons = fw::getDataProxy<Dungeons::DungeonsDataProxy>();
    for (const auto* chapter : tables::where(&tables::ChapterTemplate::chapter_type, 3)) {
        for (size_t i = 0; i < chapter->dup_list.size(); i += 2) {
            if (auto* stage = dungeons.getLevelWithUID(chapter->dup_list[i])) {
                stage->count = stage->dailyTimes + stage->countUpperLimit;
            }
        }
    }
    dynamic_cast<Armory::HeroAlliance&>(*fw::getViewByName("Armory.HeroAlliance")).refreshList();
    settleSeconds = 2;
}

GALLERY(HERO_ALLIANCE_SWEEP_AWARD_VIEW) {
    auto& sweep = fw::getDataProxy<Dungeons::DungeonsDataProxy>().allianceSweep;
    sweep.awardLevelUID = 30001;
    for (int run = 1; run <= 10; ++run) sweep.awardItems[run] = {{302002, run % 3 + 1}, {1, 5000}, {308001, 1}};
    HERO_ALLIANCE_SWEEP_AWARD_VIEW.open();
}

GALLERY(HERO_ALLIANCE_SWEEP_AWARD_VIEW, "tenth") {
    auto& sweep = fw::getDataProxy<Dungeons::DungeonsDataProxy>().allianceSweep;
    sweep.awardLevelUID = 30001;
    for (int run = 1; run <= 10; ++run) sweep.awardItems[run] = {{302002, run % 3 + 1}, {1, 5000}};
    HERO_ALLIANCE_SWEEP_AWARD_VIEW.open();
    step(0.2);
    HERO_ALLIANCE_SWEEP_AWARD_VIEW.find()->findChild<pf::ListView>("Panel/ListView_awardItem")->scrollToEnd();
}

}  // namespace gm
