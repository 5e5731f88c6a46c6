#include "support/app/journey.h"

#include <algorithm>
#include <functional>
#include <string>

#include "framework/view.h"
#include "model/compound/compound_routes.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/equipment/equipment_data_proxy.h"
#include "model/equipment/equipment_routes.h"
#include "model/hotel/hotel_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/widgets/label.h"
#include "practice_server/rules/progress.h"
#include "practice_server/rules/roles.h"
#include "practice_server/server.h"
#include "protocol/p14.pb.h"

namespace gm {
namespace {

struct ForgeJourney : test::Journey {
    static Equipment::EquipmentDataProxy& equipment() { return fw::getDataProxy<Equipment::EquipmentDataProxy>(); }
    static Pack::PackDataProxy& bag() { return fw::getDataProxy<Pack::PackDataProxy>(); }

    /// What the player wears in that slot.
    static Pack::ItemPtr worn(int slot) {
        const auto pieces = equipment().getEquipmentsByHeroId({});
        const auto found = pieces.find(slot);
        return found == pieces.end() ? nullptr : found->second;
    }

    void openForge() {
        signIn("demo");
        step(1);
        tap("锻造");
        awaitView(EQUIP_MAIN_VIEW.name);
        step(1);
    }

    void awaitToast(std::string_view words) { awaitText(words); }

    /// The GM request: the bag gains that many of a template.
    static void conjure(int templateId, int count) {
        p14::cs_14099 request;
        request.set_template_id(templateId);
        request.set_num(count);
        fw::send(request);
    }

    /// Taps a control of the list row that shows `name`, dragging the tab's list a row at a time, down and then back
    /// up, until both are on the screen.
    void tapInRow(std::string_view name, std::string_view control) {
        constexpr double ROW = 90;
        const pf::Node* forge = findView(EQUIP_MAIN_VIEW.name)->getLayer().get();
        for (int drags = 0; drags < 12; ++drags) {
            const pf::Node* row = pilot::findOnScreen(name, forge).get();
            while (row && !row->findChild(control)) row = row->parent();
            if (const auto found = row ? pilot::findOnScreen(control, row) : nullptr) return pilot::tap(*found);
            const pf::Rect list = pilot::findOnScreen("SizeListView", forge)->worldBox();
            pilot::drag(list.center(), list.center() + pf::Vec2(0, drags < 4 ? ROW : -ROW), [this] { step(); });
            step(0.5);
        }
        FAIL() << "no " << control << " beside " << name << " on the screen";
    }
};

TEST_F(ForgeJourney, StrengthensUpgradesAndWorksTheGems) {
    openForge();
    tap("ImgCell2");  // the clothes, strengthened a little
    const int before = worn(2)->strengthenLevel;
    tap("BtnStrengthen");
    await("the clothes strengthened", [&] { return worn(2)->strengthenLevel == before + 1; });
    step(2);

    tap("升阶");
    step(1);
    tap("BtnUpGrade");
    awaitText("英雄等级不足");  // its next tier is for level 80
    step(2);
    tap("ImgCell1");  // the weapon, strengthened as far as its tier asks
    const int weapon = worn(1)->templateId;
    tap("BtnUpGrade");
    await("the weapon upgraded", [&] { return worn(1)->templateId != weapon; });
    step(3);

    tap("宝石");
    step(1);
    tap("StonePos3");
    awaitView(GEMSTONE_BAG_VIEW.name);
    step(1);
    tap("1级攻击宝石");
    await("a gem inlaid", [&] { return worn(1)->enchaseList.size() == 3; });
    step(1);
    tap("StonePos3");
    step(0.5);
    tap("合成");
    await("the gem raised", [&] {
        for (const auto& gem : worn(1)->enchaseList) {
            if (gem.enchase_index == 3) return gem.template_id == 400002;
        }
        return false;
    });
    step(1);
    tap("StonePos3");
    step(0.5);
    tap("卸下");
    await("the gem taken out", [&] { return worn(1)->enchaseList.size() == 2; });
}

// The protagonist's power, and the line-up's on the HUD, move by what the card of the piece says: strengthened, with a
// gem, and changed for another.
TEST_F(ForgeJourney, ThePowerMovesByWhatThePiecesCardSays) {
    constexpr int IRON_MAIL = 102002;
    openForge();
    const CharacterVO& player = Util::getCharacterVO();
    const auto expectGainOf = [&](const std::string& deed, int slot, const std::function<void()>& act) {
        const int card = equipment().getEquipFighting(*worn(slot));
        const int power = player.estimate();
        const int team = player.teamEstimate();
        act();
        step(1);
        const int gain = equipment().getEquipFighting(*worn(slot)) - card;
        EXPECT_NE(gain, 0) << deed;
        await(deed, [&] { return player.estimate() == power + gain; });
        EXPECT_EQ(player.teamEstimate(), team + gain) << deed;
    };
    tap("ImgCell2");  // the clothes
    const int level = worn(2)->strengthenLevel;
    expectGainOf("strengthened", 2, [&] {
        tap("BtnStrengthen");
        await("the clothes strengthened", [&] { return worn(2)->strengthenLevel == level + 1; });
    });
    tap("宝石");
    step(1);
    tap("ImgCell1");  // the weapon, with two gems
    step(1);
    expectGainOf("a gem inlaid", 1, [&] {
        tap("StonePos3");
        awaitView(GEMSTONE_BAG_VIEW.name);
        step(1);
        tap("1级攻击宝石");
        await("the gem inlaid", [&] { return worn(1)->enchaseList.size() == 3; });
    });
    tap("穿戴");
    step(1);
    tap("ImgCell2");
    step(1);
    expectGainOf("changed for the iron mail", 2, [&] {
        tapInRow("精铁战甲", "BtnPutOn");
        await("the iron mail worn", [&] { return worn(2)->templateId == IRON_MAIL; });
    });
}

TEST_F(ForgeJourney, DressesAHeroPickedByHisHeadAndTheFashions) {
    openForge();
    tap("穿戴");
    step(1);
    const auto& line = Util::getCharacterVO().heroes();
    ASSERT_FALSE(line.empty());
    pilot::tapAt({195, 95});  // the second head of the strip
    step(1);
    const Id64 hero = line.front()->id;
    const auto before = equipment().getEquipmentsByHeroId(hero).size();
    tap("ImgCell3");  // the hero's headgear: the bag's pieces of that slot
    step(1);
    tap("BtnPutOn");
    await("the hero wears it", [&] { return !equipment().getEquipmentsByHeroId(hero).empty(); });
    step(1);
    tap("BtnPutOff");
    await("the hero took it off", [&] { return equipment().getEquipmentsByHeroId(hero).size() < before + 1; });

    pilot::tapAt({107, 95});  // the player again, who alone has fashions
    step(1);
    tap("时装");
    step(1);
    awaitText("戒指");
    tap("预览");
    awaitText("还原");
    tap("还原");
    awaitText("预览");
    const auto fashions = equipment().getCharacterFashions().size();
    tap("BtnPutOff");
    await("the fashion taken off", [&] { return equipment().getCharacterFashions().size() < fashions; });
    step(1);
    tap("BtnPutOn");
    await("a fashion put on", [&] { return equipment().getCharacterFashions().size() == fashions; });
    step(1);
    tap("ImgCell8");  // the rings: the veteran is single
    step(1);
    tap("BtnPutOn");
    awaitText("该时装需为已婚状态才可穿戴");
}

TEST_F(ForgeJourney, AnUnstrengthenedPieceWaitsForItsTier) {
    constexpr int IRON_MAIL = 102002;
    openForge();
    tap("穿戴");
    step(1);
    tap("ImgCell2");  // the clothes: the bag's spare iron mail among them
    step(1);
    tapInRow("精铁战甲", "BtnPutOn");
    await("the iron mail worn", [&] { return worn(2)->templateId == IRON_MAIL; });
    step(1);
    tap("升阶");
    step(1);
    tap("ImgCell2");
    awaitText("强化到20级可升阶");
    tap("BtnUpGrade");
    awaitText("强化等级不足");
    EXPECT_EQ(worn(2)->templateId, IRON_MAIL);
}

TEST_F(ForgeJourney, TakingOffIntoAFullBagIsRefused) {
    constexpr int IRON_SWORD = 101002;
    openForge();
    tap("穿戴");
    step(1);
    conjure(IRON_SWORD, bag().getOpenGrid() - bag().getItemsTotal());
    await("a full bag", [] { return bag().isPackFull(); });
    step(1);
    const Id64 helmet = worn(3)->id;
    tap("ImgCell3");  // the headgear, of which the bag holds few
    step(1);
    tap("BtnPutOff");
    awaitText("背包已满，请先清理背包！");
    step(1);
    EXPECT_EQ(worn(3)->id, helmet);
}

TEST_F(ForgeJourney, BuysAFashionPreviewsAndWearsIt) {
    constexpr int PRINCE_SUIT = 901001;
    openForge();
    tap("时装");
    step(1);
    tap("ImgCell7");  // the suits: the one worn, two in the bag, one on sale
    step(1);
    tapInRow("王子礼服", "BtnBuy");  // on sale for 699 crystals
    awaitText("共需花费699水晶");
    tap("btn_ok");
    await("the suit bought", [] { return bag().getItemCountByTemplateId(PRINCE_SUIT) == 1; });
    step(1);
    tapInRow("王子礼服", "BtnPreview");
    awaitText("还原");
    tapInRow("王子礼服", "BtnPreview");
    step(0.5);
    EXPECT_FALSE(pilot::showsText("还原"));
    tapInRow("王子礼服", "BtnPutOn");
    await("the suit worn", [] {
        const auto suit = equipment().getCharacterFashionBySubType(11);
        return suit && suit->templateId == PRINCE_SUIT;
    });
    step(1);
    tapInRow("王子礼服", "BtnPutOff");
    await("the suit taken off", [] { return !equipment().getCharacterFashionBySubType(11); });
}

TEST_F(ForgeJourney, TheSecondWeaponToRiseFindsTheMaterialsGone) {
    openForge();
    tap("升阶");
    step(1);
    tap("ImgCell1");
    const int weapon = worn(1)->templateId;
    tap("BtnUpGrade");
    await("the player's weapon upgraded", [&] { return worn(1)->templateId != weapon; });
    step(3);
    pilot::tapAt({195, 95});  // the second head: the first hero, whose weapon could rise on the same materials
    step(1);
    tap("ImgCell1");
    step(1);
    const Id64 hero = Util::getCharacterVO().heroes().front()->id;
    const int heroWeapon = equipment().getEquipmentsByHeroId(hero).at(1)->templateId;
    tap("BtnUpGrade");
    awaitText("材料不足");
    step(1);
    EXPECT_EQ(equipment().getEquipmentsByHeroId(hero).at(1)->templateId, heroWeapon);
}

TEST_F(ForgeJourney, GemsThatAPieceRefuses) {
    constexpr int ATTACK_GEM_5 = 400005;
    openForge();
    tap("宝石");
    step(1);
    tap("ImgCell1");  // the weapon, of level 40: three slots open
    step(1);
    const auto locks = [] { return std::ranges::count(pilot::visibleTexts(), std::string("装备60级开启")); };
    const auto shown = locks();
    EXPECT_EQ(shown, 2);
    tap("StonePos5");
    await("the lock's tip", [&] { return locks() > shown; });
    step(3);
    conjure(ATTACK_GEM_5, 1);
    step(1);
    tap("StonePos3");
    awaitView(GEMSTONE_BAG_VIEW.name);
    step(1);
    tap("5级攻击宝石");
    awaitText("40级装备不能镶嵌5级及以上宝石");
    EXPECT_TRUE(GEMSTONE_BAG_VIEW.isOpen());  // for another gem
    EXPECT_EQ(worn(1)->enchaseList.size(), 2);
}

TEST_F(ForgeJourney, AGemAtTheTopRisesNoFurther) {
    constexpr int EXPERIENCE = 4;
    constexpr int STARLIGHT_SWORD = 101005;  // for level 80, which admits gems of level 10
    constexpr int ATTACK_GEM_10 = 400010;
    signIn("demo");
    step(1);
    for (int tries = 0; tries < 50 && Util::getCharacterVO().level.get() < 80; ++tries) {
        conjure(EXPERIENCE, 1000000);
        step(0.2);
    }
    ASSERT_GE(Util::getCharacterVO().level.get(), 80);
    step(2);
    for (int tries = 0; tries < 40 && (isOpen("SystemOpenView") || isOpen("Levelup.LevelupDialogView")); ++tries) {
        pilot::tapAt({100, 100});
        step(1.5);
    }
    conjure(ATTACK_GEM_10, 1);
    conjure(STARLIGHT_SWORD, 1);
    awaitView(GET_EQUIP_TIP_VIEW.name);  // offered to a hero with no weapon, as the tip chooses
    tap("稍后");
    step(1);

    tap("锻造");
    awaitView(EQUIP_MAIN_VIEW.name);
    step(1);
    tap("穿戴");
    step(1);
    tap("ImgCell1");
    step(1);
    tapInRow("星辉长剑", "BtnPutOn");
    await("the new sword worn", [] { return worn(1)->templateId == STARLIGHT_SWORD; });
    step(1);
    tap("宝石");
    step(1);
    tap("ImgCell1");
    step(1);
    tap("StonePos1");
    awaitView(GEMSTONE_BAG_VIEW.name);
    step(1);
    tap("10级攻击宝石");
    await("the top gem inlaid", [] { return worn(1)->enchaseList.size() == 1; });
    step(1);
    tap("StonePos1");
    step(0.5);
    tap("合成");
    awaitText("已达最高等级");
}

TEST_F(ForgeJourney, CompoundsAHeroGemsAndATotemElement) {
    signIn("demo");
    step(1);
    tap("合成");
    awaitView(COMPOUND_VIEW.name);
    step(1);
    tap("星岚");  // short of fragments: their detail opens
    awaitText("星岚碎片");
    tap("关闭");
    step(0.5);
    tap("炎术士");  // short too, but advance fragments make up the rest
    step(0.5);
    awaitText("天赐残魂，确定要合成英雄？");
    tap("btn_ok");
    awaitView(ACQUIRE_HERO_VIEW.name);
    step(2);
    ACQUIRE_HERO_VIEW.close();
    step(1);

    tap("宝石");
    step(1);
    const int gems = bag().getItemCountByTemplateId(400001);
    const int raised = bag().getItemCountByTemplateId(400002);
    // The picker offers as many as the stones make; two are asked for.
    const auto count = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen("LabCount"));
    ASSERT_TRUE(count);
    for (int taps = 0; taps < 100 && count->text() != "2"; ++taps) {
        tap("BtnLose");
        step(0.1);
    }
    tap("BtnI");
    await("two gems compounded", [&] { return bag().getItemCountByTemplateId(400002) == raised + 2; });
    EXPECT_LT(bag().getItemCountByTemplateId(400001), gems);
    step(5);

    tap("图腾");
    step(1);
    const int elements = bag().getItemCountByTemplateId(500001);
    tap("BtnI");
    await("an element compounded", [&] { return bag().getItemCountByTemplateId(500001) < elements; });
}

}  // namespace
}  // namespace gm

namespace gm {
namespace {

struct ApprenticeForge : test::Journey {
    static void conjure(int templateId, int count) {
        p14::cs_14099 request;
        request.set_template_id(templateId);
        request.set_num(count);
        fw::send(request);
    }

    bool tapIfShown(std::string_view what) {
        const auto node = pilot::findOnScreen(what);
        if (node) pilot::tap(*node);
        return node != nullptr;
    }
};

TEST_F(ApprenticeForge, OpensAtLevelTenOnTheWearTab) {
    constexpr int PROLOGUE = 20001;
    constexpr int EXPERIENCE = 4;
    constexpr int SWORD = 101002;
    // A player past the prologue, one level short of the forge.
    practice::Player& apprentice = practice::createRole(server().world(), "apprentice", "学徒", 1);
    practice::passStage(apprentice, PROLOGUE, 3);
    while (apprentice.level() < 9) practice::addExperience(apprentice, 1000);
    signIn("apprentice");
    step(3);
    EXPECT_FALSE(pilot::findOnScreen("锻造"));

    for (int tries = 0; tries < 100 && Util::getCharacterVO().level.get() < 10; ++tries) {
        conjure(EXPERIENCE, 50);
        step(0.2);
    }
    ASSERT_EQ(Util::getCharacterVO().level.get(), 10);
    step(2);
    // The level's and the features' announcements come one after another.
    for (int tries = 0; tries < 20 && (isOpen("SystemOpenView") || isOpen("Levelup.LevelupDialogView")); ++tries) {
        pilot::tapAt({100, 100});
        step(1.5);
    }
    tap("锻造");
    awaitView(EQUIP_MAIN_VIEW.name);
    step(1);
    awaitText("没有可换的装备，可到燃烧征途商店购买");  // the wear tab, for the strengthen tab is not open yet
    tap("强化");
    awaitText("主角达到21级开启装备强化");
    conjure(SWORD, 1);
    awaitText("精铁长剑");
    tap("BtnPutOn");
    await("the sword worn",
          [] { return !fw::getDataProxy<Equipment::EquipmentDataProxy>().getEquipmentsByHeroId({}).empty(); });
    step(1);

    // Compounding opens at ten as well, but totems not before sixty.
    tap("View/BtnClose");
    step(1);
    tap("合成");
    awaitView(COMPOUND_VIEW.name);
    step(1);
    EXPECT_TRUE(pilot::findOnScreen("残魂"));
    EXPECT_TRUE(pilot::findOnScreen("宝石"));
    EXPECT_FALSE(pilot::findOnScreen("图腾"));
}

}  // namespace
}  // namespace gm
