// The rules of the starter pack's tables that the schema cannot declare: references that depend on another cell or
// lie inside a text, and rows that readers take for granted.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "content_fixture.h"
#include "tables/cost_list.h"
#include "tables/t_arena_table.h"
#include "tables/t_buff_template_table.h"
#include "tables/t_burn_crusade_copy_table.h"
#include "tables/t_chapter_template_table.h"
#include "tables/t_combat_table.h"
#include "tables/t_combine_skill_table.h"
#include "tables/t_consume_gifts_table.h"
#include "tables/t_drop_template_table.h"
#include "tables/t_duplicate_template_table.h"
#include "tables/t_equip_godcast_table.h"
#include "tables/t_equip_strengthen_table.h"
#include "tables/t_equip_suit_template_table.h"
#include "tables/t_equip_template_table.h"
#include "tables/t_equip_upgrade_table.h"
#include "tables/t_game_helper_table.h"
#include "tables/t_gemstone_template_table.h"
#include "tables/t_gifts_daily_charge_table.h"
#include "tables/t_guide_table.h"
#include "tables/t_hero_road_table.h"
#include "tables/t_hero_upgrade_table.h"
#include "tables/t_hunter_hall_shop_table.h"
#include "tables/t_item_props_table.h"
#include "tables/t_item_resource_table.h"
#include "tables/t_item_template_table.h"
#include "tables/t_lang_cn_table.h"
#include "tables/t_mall_items_table.h"
#include "tables/t_map_layer_table.h"
#include "tables/t_map_template_table.h"
#include "tables/t_monster_battle_template_table.h"
#include "tables/t_open_service_table.h"
#include "tables/t_partner_growth_table.h"
#include "tables/t_partner_lv_exp_table.h"
#include "tables/t_partner_lv_table.h"
#include "tables/t_partner_star_quality_attr_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_shop_table.h"
#include "tables/t_skill_template_table.h"
#include "tables/t_system_open_template_table.h"
#include "tables/t_target_table.h"
#include "tables/t_task_risk_table.h"
#include "tables/t_task_table.h"
#include "tables/t_underline_redirect_table.h"
#include "tables/t_vip_function_table.h"
#include "tables/t_vip_info_table.h"
#include "tables/t_world_boss_table.h"

namespace tables {
namespace {

/// The number that follows each `opening` in a text.
std::vector<int> numbersAfter(const std::string& text, const std::string& opening) {
    std::vector<int> numbers;
    // The search resumes one character further on, so every opening is found. `stoi` stops at the
    // first character that is no digit: "@1_12 or @1_7" with the opening "@1_" gives 12 and 7. An
    // opening with no number behind it throws, which fails the test that asked.
    for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
        numbers.push_back(std::stoi(text.substr(at + opening.size())));
    }
    return numbers;
}

// The number -1 may stand in many rows; every other number may stand in one. `insert` answers
// false for a number seen before, and the failure names the second row that has it.
TEST_F(ContentTest, TextNumbersAreUnique) {
    std::set<int> seen;
    for (const LangCn* row : data.all<LangCn>()) {
        EXPECT_TRUE(row->unique_id == -1 || seen.insert(row->unique_id).second) << row->string_id;
    }
}

// Links are written in two ways, "@1_12" in help pages, resources and broadcasts, and "{12" in the
// sources of items and heroes. Both lead to the same kind of row.
TEST_F(ContentTest, EveryLinkHasATarget) {
    const auto expectLinks = [&](const std::string& text, const std::string& opening) {
        for (const int link : numbersAfter(text, opening)) {
            // The target's id is a text with the prefix put back: link 12 asks for the row "1_12".
            expectRow(&UnderlineRedirect::id, fmt::format("1_{}", link), text);
        }
    };
    for (const auto* page : data.all<GameHelper>()) {
        for (const HelpSection& section : page->desc) expectLinks(section.content, "@1_");
    }
    for (const auto* resource : data.all<ItemResource>()) expectLinks(resource->resourece, "@1_");
    for (const auto* day : data.all<OpenService>()) expectLinks(day->act_broad_cast, "@1_");
    for (const auto* item : data.all<ItemProps>()) expectLinks(item->source, "{");
    for (const auto* hero : data.all<PartnerTemplate>()) {
        for (const std::string& source : hero->to_systems) expectLinks(source, "{");
    }
}

TEST_F(ContentTest, ConditionsNameRowsThatExist) {
    // The columns differ in type, some being a row's number and some another table's, so the
    // column is left generic. Conditions of another kind than the one asked for are passed over
    // without a check.
    const auto expectKind = [&](const std::vector<Condition>& conditions, int kind, auto column, int owner) {
        for (const Condition& condition : conditions) {
            if (condition.kind == kind) expectRow(column, condition.value, owner);
        }
    };
    // A kind has its meaning within its own table: 7 names a chapter in a stage's conditions, but
    // a row of `BurnCrusadeCopy` in a shop's. A new check has to pair kind and column for the
    // table it reads.
    const auto chapter = &ChapterTemplate::chapter_id;
    const auto stage = &DuplicateTemplate::id;
    for (const auto* row : data.all<SystemOpenTemplate>()) {
        expectKind(row->openCondition, 2, stage, row->systemId);
        expectKind(row->openCondition, 3, &Task::cfg_id, row->systemId);
    }
    for (const auto* row : data.all<ChapterTemplate>()) {
        expectKind(row->open_condition, 5, chapter, row->chapter_id);
        expectKind(row->open_condition, 6, &MapTemplate::map_id, row->chapter_id);
    }
    for (const auto* row : data.all<DuplicateTemplate>()) {
        expectKind(row->open_condition, 2, stage, row->id);
        expectKind(row->open_condition, 7, chapter, row->id);
    }
    for (const auto* row : data.all<Shop>()) {
        expectKind(row->condition, 5, chapter, row->item_id);
        expectKind(row->condition, 7, &BurnCrusadeCopy::cfg_copy_id, row->item_id);
    }
    for (const auto* row : data.all<MapTemplate>()) expectKind(row->conditions, 2, stage, row->map_id);
    for (const auto* row : data.all<MallItems>()) expectKind(row->open_condition, 5, chapter, row->item_id);
    for (const auto* row : data.all<HunterHallShop>()) expectKind(row->open_condition, 5, chapter, row->stage);
}

// Main tasks have ids below 1000; the table opens with the first of them, each followed by the next that its list
// names, even where the chain's ids leave their numeric order.
TEST_F(ContentTest, TheTaskTableOpensWithTheMainChainInItsOrder) {
    // Ten rows make nine pairs, so the loop ends at the ninth row, whose successor is the tenth.
    // The size is asserted first because the loop reads that far without looking.
    constexpr std::size_t LEADING = 10;
    const auto tasks = data.all<Task>();
    ASSERT_GT(tasks.size(), LEADING);
    EXPECT_EQ(tasks.front()->cfg_id, 1);
    for (std::size_t i = 0; i + 1 < LEADING; ++i) {
        EXPECT_EQ(tasks[i]->cfg_type, 1) << tasks[i]->cfg_id;
        // The list may name other tasks as well; the first id below 1000 is the one that carries
        // on the chain. A list of 1001 and 4 has to be followed by task 4.
        const auto next = std::ranges::find_if(tasks[i]->cfg_next, [](int id) { return id < 1000; });
        // This has to stop the test, since the next line reads through `next`.
        ASSERT_NE(next, tasks[i]->cfg_next.end()) << tasks[i]->cfg_id;
        EXPECT_EQ(*next, tasks[i + 1]->cfg_id) << "after task " << tasks[i]->cfg_id;
    }
}

// A feature that a main task opens names the task before it in its tip ("完成任务历练至29级开启"): a name that several
// tasks share would point at none of them.
TEST_F(ContentTest, NoTwoMainTasksShareAName) {
    std::map<std::string, int> named;
    for (const auto* task : data.all<Task>()) {
        if (task->cfg_type != 1) continue;
        // `emplace` leaves an entry that is already there as it is, so `first` still holds the
        // earlier task and the message can name both.
        const auto [first, isNew] = named.emplace(task->cfg_name, task->cfg_id);
        EXPECT_TRUE(isNew) << "tasks " << first->second << " and " << task->cfg_id << " are both " << task->cfg_name;
    }
}

// Taking a chapter's award during main task 5 leads on to guide 1081, "继续挑战下一关": to that task's stage.
TEST_F(ContentTest, TheGuideAfterAChapterAwardPointsAtTheStageOfItsTask) {
    const auto& task = data.get(&Task::cfg_id, 5);
    ASSERT_EQ(task.cfg_action, "battle");
    const auto steps = data.where(&Guide::cfg_guide_id, 1081);
    // With exactly one step there is no doubt which target counts, and `front` has a row to read.
    ASSERT_EQ(steps.size(), 1u);
    // The guide keeps its target as text and the task keeps its stage as a number, so the number
    // is turned into text to compare them.
    EXPECT_EQ(steps.front()->cfg_guide_target_desc, std::to_string(task.cfg_object));
}

TEST_F(ContentTest, ChaptersLeadToStagesAndStagesToCombats) {
    for (const auto* chapter : data.all<ChapterTemplate>()) {
        for (const int id : chapter->dup_list) {
            // A chapter of type 1 lists rows of the hero road in the same column where other
            // chapters list stages, so the stage checks below do not apply to it.
            if (chapter->chapter_type == 1) {
                expectRow(&HeroRoad::id, id, chapter->chapter_id);
                continue;
            }
            const auto& stage = data.get(&DuplicateTemplate::id, id);
            EXPECT_EQ(stage.dup_type, chapter->chapter_type) << id;
            // A stage and its combat share one id; no column links them.
            expectRow(&Combat::id, id, "its stage");
            // A drop of 0 means that the stage has no box.
            if (stage.box_drop != 0) expectRow(&DropTemplate::id, stage.box_drop, id);
            // For stages of type 3 the monster's cell holds a hero's portrait, so it is looked up
            // in that column and not among the ids.
            if (stage.dup_type == 3) expectRow(&PartnerTemplate::portrait, stage.monster_id, id);
        }
    }
}

TEST_F(ContentTest, DropsHoldItemsOrHeroes) {
    // An entry's id does not say which table it belongs to, so a row in either one will do. That
    // is why the schema cannot declare this reference.
    const auto exists = [&](int id) {
        return data.find(&ItemTemplate::template_id, id) || data.find(&PartnerTemplate::id, id);
    };
    for (const auto* drop : data.all<DropTemplate>()) {
        for (const auto& entry : drop->certain_drop) EXPECT_TRUE(exists(entry.template_id)) << drop->id;
        for (const auto& entry : drop->extra_client_display) EXPECT_TRUE(exists(entry.template_id)) << drop->id;
    }
    for (const auto* tier : data.all<Arena>()) {
        // A tier with a drop needs at least two certain entries in it; 0 stands for no drop.
        if (tier->drop_id != 0) EXPECT_GE(data.get(&DropTemplate::id, tier->drop_id).certain_drop.size(), 2u);
    }
}

TEST_F(ContentTest, GiftsNameTheDropOfTheirContents) {
    // The list starts with one gift named by hand, and the two gift tables add theirs.
    std::vector<int> gifts{800008};
    for (const auto* gift : data.all<ConsumeGifts>()) gifts.push_back(gift->template_id);
    for (const auto* gift : data.all<GiftsDailyCharge>()) gifts.push_back(gift->template_id);
    for (const int gift : gifts) {
        // A gift's drop id lies in the `use_quality` cell of its props row, which has to be read
        // as a whole number.
        expectRow(&DropTemplate::id, data.get(&ItemProps::template_id, gift).use_quality.integer(), gift);
    }
}

TEST_F(ContentTest, AnItemHasASalePriceExactlyWhenItCanBeSold) {
    constexpr int CURRENCY = 80, RESOURCE = 82, COUNTER_PRICE = 100;
    for (const auto* item : data.all<ItemTemplate>()) {
        // The currencies and counters keep a nominal price that nothing shows, since none of them can be sold.
        const bool counter = item->sub_category_id == CURRENCY || item->sub_category_id == RESOURCE;
        // The price is checked both ways. An item that can be sold needs one above 0; one that
        // cannot must cost exactly 0, or exactly 100 if it is a currency or counter.
        const int unsold = counter ? COUNTER_PRICE : 0;
        if (item->can_sell == 1) {
            EXPECT_GT(item->sell_copper, 0) << item->template_id << " " << item->name;
        } else {
            EXPECT_EQ(item->sell_copper, unsold) << item->template_id << " " << item->name;
        }
    }
}

TEST_F(ContentTest, ItemsHaveTheRowsOfTheirCategory) {
    for (const auto* item : data.all<ItemTemplate>()) {
        const int id = item->template_id;
        expectRow(&ItemProps::template_id, id, item->name);
        // Every item needs a props row, and its category decides what else. Category 1 needs an
        // equipment row of the item's own quality, category 3 needs nothing more, and the rest
        // need a gemstone row.
        if (item->category_id == 1) {
            EXPECT_TRUE(data.find(&EquipTemplate::template_id, id, &EquipTemplate::base_quality, item->quality)) << id;
        } else if (item->category_id != 3) {
            expectRow(&GemstoneTemplate::template_id, id, item->name);
        }
    }
}

TEST_F(ContentTest, EquipmentCanBeRaisedToItsLimits) {
    const auto expectCosts = [&](const std::string& costs) {
        // A cost is one text that may list several items, so it is parsed and each item is looked
        // up; the whole text serves as the owner in the message.
        for (const ItemCount& cost : parseCostList(costs)) expectRow(&ItemTemplate::template_id, cost.item_id, costs);
    };
    // Upgrade and godcast rows are different types with the same column names, so one generic
    // check serves both.
    const auto expectResult = [&](const auto* step) {
        expectCosts(step->cost_item);
        // The result has to exist at the new quality: a row with the right id and another base
        // quality does not count.
        EXPECT_TRUE(
            data.find(&EquipTemplate::template_id, step->new_equip_id, &EquipTemplate::base_quality, step->new_quality))
            << step->new_equip_id;
    };
    for (const auto* step : data.all<EquipStrengthen>()) expectCosts(step->cost_item);
    for (const auto* step : data.all<EquipUpgrade>()) expectResult(step);
    for (const auto* step : data.all<EquipGodcast>()) expectResult(step);

    for (const auto* piece : data.all<EquipTemplate>()) {
        const int place = data.get(&ItemTemplate::template_id, piece->template_id).sub_category_id;
        // Only places up to 6 are held to the strengthening and suit rules below.
        if (place > 6) continue;
        // The row asked for is one past the limit: a piece that can reach level 20 needs the row
        // of level 21 for its place.
        EXPECT_TRUE(data.find(&EquipStrengthen::equip_place, place, &EquipStrengthen::strengthen_level,
                              piece->max_strengthen_level + 1))
            << piece->template_id;
        // The suit lists its pieces in a text, so the link is checked from the piece back to the
        // suit it names.
        EXPECT_THAT(data.get(&EquipSuitTemplate::suit_id, piece->suit_id).template_id_list,
                    testing::HasSubstr(std::to_string(piece->template_id)));
    }
}

TEST_F(ContentTest, HeroesHaveRowsForEveryStepTheyCanReach) {
    const auto expectStep = [&](int hero, int star, int quality) {
        using Growth = PartnerGrowth;
        using Bonus = PartnerStarQualityAttr;
        // A step is hero, star and quality together, and it needs a row in both tables: its growth
        // and its bonus.
        EXPECT_TRUE(data.find(&Growth::id, hero, &Growth::star, star, &Growth::quality, quality) &&
                    data.find(&Bonus::partner_id, hero, &Bonus::star, star, &Bonus::quality, quality))
            << hero << " at star " << star << ", quality " << quality;
    };
    // A hero starts at its own star and at quality 1, a step that no upgrade row leads to, so it
    // is checked on its own.
    for (const auto* hero : data.all<PartnerTemplate>()) expectStep(hero->id, hero->star, 1);
    for (const auto* step : data.all<HeroUpgrade>()) {
        if (step->req_user != 1) expectStep(step->req_user, step->to_star, step->to_quality);
        // A row whose `req_user` is 1 belongs to no single hero: it takes its materials from the
        // other list, and no hero step is expected of it.
        for (const auto& need : step->req_user == 1 ? step->user_mat_list : step->partner_mat_list) {
            // A need for heroes holds no item ids, so it is skipped. In the others the first
            // number of each pair is the item.
            if (need.at(0).name == "partner") continue;
            for (const auto& pair : need[0].value) expectRow(&ItemTemplate::template_id, pair.at(0), step->req_user);
        }
    }
    for (const auto* cap : data.all<PartnerLv>()) {
        // The rows for a star are counted, not matched level by level: a cap of 30 needs at least
        // 30 of them.
        EXPECT_GE(std::ssize(data.where(&PartnerLvExp::star, cap->star)), cap->max_level) << "star " << cap->star;
    }
}

TEST_F(ContentTest, SkillsAndBuffsFitTogether) {
    // The id is made of template and level: template 1201 at level 3 is 120103. The lookups below
    // build ids in the same way, so they rest on this rule.
    for (const auto* skill : data.all<SkillTemplate>()) EXPECT_EQ(skill->id, skill->template_id * 100 + skill->level);
    for (const auto* pair : data.all<CombineSkill>()) {
        // Both the skill and its replacement need all ten levels, so each pair stands for twenty
        // rows.
        for (int level = 1; level <= 10; ++level) {
            expectRow(&SkillTemplate::id, pair->skill_template_id * 100 + level, pair->partner_id);
            expectRow(&SkillTemplate::id, pair->replace_templateId * 100 + level, pair->partner_id);
        }
    }
    for (const auto* buff : data.where(&BuffTemplate::buff_type, "transform")) {
        // The second value of a transform is the id of another buff, so the cell must hold at
        // least two values.
        expectRow(&BuffTemplate::buff_id, buff->buff_value.at(1).integer(), buff->buff_id);
    }
    for (const auto* buff : data.where(&BuffTemplate::buff_type, "summon")) {
        // Each value of a summon is the id of a monster's battle row, kept as text.
        for (const Cell& slot : buff->buff_value.items()) {
            expectRow(&MonsterBattleTemplate::id, std::stoi(slot.text()), buff->buff_id);
        }
    }
}

TEST_F(ContentTest, EveryMapIsAsWideAsItsFrontLayer) {
    for (const auto* map : data.all<MapTemplate>()) {
        const auto layers = data.where(&MapLayer::cfg_path_id, map->path_id);
        // The first row found for a path is taken as the front layer. It also states how many
        // layers the path has, so adding or removing a layer means changing that number too. A
        // path without layers makes `at` throw.
        EXPECT_EQ(layers.at(0)->cfg_layer_num, std::ssize(layers)) << map->map_id;
        EXPECT_EQ(layers.at(0)->cfg_layer_width, map->map_width) << map->map_id;
    }
}

TEST_F(ContentTest, EveryGuideStepHasItsNext) {
    for (const auto* step : data.all<Guide>()) {
        // A next step of 0 ends the guide. Otherwise the step is looked for within the same guide,
        // so a step of that number in another guide does not count.
        if (step->cfg_next_step_id == 0) continue;
        EXPECT_TRUE(data.find(&Guide::cfg_guide_id, step->cfg_guide_id, &Guide::cfg_step_id, step->cfg_next_step_id))
            << step->cfg_guide_id;
    }
}

// The guides that tables name in texts; the columns that hold a guide id as a number are proven by the schema.
TEST_F(ContentTest, EveryGuideThatATextNamesHasSteps) {
    constexpr int WALK_GUIDE = 1000;  // played by a view of its own, not by steps
    const auto expectGuide = [&](std::string_view id, const auto& owner) {
        // An empty text and "0" both name no guide. The empty one has to be caught before `stoi`,
        // which throws on it.
        if (!id.empty() && id != "0" && id != std::to_string(WALK_GUIDE)) {
            expectRow(&Guide::cfg_guide_id, std::stoi(std::string(id)), owner);
        }
    };
    for (const auto* task : data.all<Task>()) {
        for (const std::string& script : {task->cfg_script_be, task->cfg_script_af}) {
            // A script can name several guides. Their numbers are turned back into text so that
            // they pass through the same exceptions as the columns that hold text.
            for (const int guide : numbersAfter(script, "guide:")) expectGuide(std::to_string(guide), task->cfg_id);
        }
    }
    for (const auto* task : data.all<TaskRisk>()) expectGuide(task->cfg_go_guide_id, task->cfg_id);
    for (const auto* target : data.all<Target>()) expectGuide(target->go_btn_2_param, target->id);
}

// The world boss's fight names its boss as its map, bar and ranking do, not as the campaign's dragon whose looks it
// has.
TEST_F(ContentTest, TheWorldBossFightsUnderItsOwnName) {
    constexpr int WORLD_BOSS_SCENE = 5;
    const std::string& name = data.all<WorldBoss>().at(0)->name;
    int bosses = 0;
    for (const auto* combat : data.where(&Combat::type, WORLD_BOSS_SCENE)) {
        // A combat's monsters are numbered by its id, the wave and the slot.
        for (int slot = 1; slot <= 9; ++slot) {
            // The id is for the first wave: combat 7 and slot 3 give 700 + 10 + 3 = 713.
            const auto* monster = data.find(&MonsterBattleTemplate::id, 100 * combat->id + 10 + slot);
            // A slot may be empty, and a monster of a type below 10 is not held to the boss's
            // name.
            if (!monster || monster->monster_type < 10) continue;
            ++bosses;
            EXPECT_EQ(monster->name, name) << combat->id;
        }
    }
    // Without this the test would pass when it found no boss at all to compare.
    EXPECT_GT(bosses, 0);
}

// Each row asks only for the level above it, and the chain does the rest. With levels up to 5, a
// privilege of level 3 asks for a row at 4, and that row asks for one at 5; the row at 5 is
// skipped because there is no level 6.
TEST_F(ContentTest, NoVipLevelLosesAPrivilege) {
    for (const auto* row : data.all<VipFunction>()) {
        if (!data.find(&VipInfo::vip_lv, row->vip_lv + 1)) continue;
        EXPECT_TRUE(data.find(&VipFunction::fun_id, row->fun_id, &VipFunction::vip_lv, row->vip_lv + 1)) << row->fun_id;
    }
}

}  // namespace
}  // namespace tables
