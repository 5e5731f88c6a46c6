/*
 * Turns the keyword of a skill into the list of units it strikes. The automatic path tries the
 * fighter's own choice, then the story, then the keyword rule; the manual path starts from a
 * picked slot instead. Both filter a side's grid through `candidates` and mostly finish in
 * `counted`, which cuts or fills the list to the wanted size. List order therefore matters: the
 * units at the front are the ones that survive a cut.
 */
#include "battle/rules/target_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/rules/battlefield.h"
#include "framework/util/math.h"
#include "platform/base/log.h"

namespace gm::FightPlugin {

using FightUnit::FightUnitBase;
using FightVo::TargetRule;

namespace {

// The range of the random sort keys. Units that draw the same key stay in grid order, so the wide
// range makes ties rare, while a range of 100 lets them happen now and then.
constexpr int COLUMN_KEYS = 100000000;
constexpr int RANDOM_KEYS = 100;
constexpr int CROSS_SIZE = 5;

struct ColumnRule {
    std::string_view order;
    bool firstOnly;
};

/// "col_" or "col_limit_", and an ordering of the four columns.
std::optional<ColumnRule> columnRule(std::string_view keyword) {
    // "col_limit_2134" also starts with "col_", but the rest, "limit_2134", is no ordering of the
    // four digits, so the loop goes on to the longer prefix. The returned order is a view into
    // `keyword`, whose text must outlive it.
    constexpr std::string_view COLUMNS = "1234";
    for (const std::string_view prefix : {"col_", "col_limit_"}) {
        if (!keyword.starts_with(prefix)) continue;
        const auto order = keyword.substr(prefix.size());
        if (std::is_permutation(order.begin(), order.end(), COLUMNS.begin(), COLUMNS.end())) {
            return ColumnRule{order, prefix == "col_limit_"};
        }
    }
    return std::nullopt;
}

template <class Test>
Units candidates(const UnitGrid& grid, Test test) {
    Units units = unitsOf(grid);
    std::erase_if(units, [&](const UnitPtr& unit) { return !unit->enableBeAttack() || !test(unit->vo()); });
    return units;
}

Units candidates(const UnitGrid& grid) {
    return candidates(grid, [](const auto&) { return true; });
}

void append(Units& units, const Units& more) {
    units.insert(units.end(), more.begin(), more.end());
}

/// Lowest first. The key is taken once for each unit, in list order.
template <class Key>
Units sortedBy(const Units& units, Key key) {
    // A multimap keeps equal keys in the order of insertion, so tied units stay in list order.
    // Storing the key also means that a random one is not drawn again during the sort.
    std::multimap<double, UnitPtr> keyed;
    for (const auto& unit : units) keyed.emplace(key(*unit), unit);
    Units sorted;
    for (const auto& [value, unit] : keyed) sorted.push_back(unit);
    return sorted;
}

Units shuffled(const Units& units, int keys) {
    return sortedBy(units, [keys](const FightUnitBase&) { return -fw::random(1, keys); });
}

Units counted(Units units, int maxCount, const TargetRule& rule) {
    // A negative count asks for a random number of targets: -3 draws from 1 to 3. The draw comes
    // before the check for an empty list, so it is made even when nothing can be struck. A count
    // of 0 is raised to 1.
    if (maxCount < 0) maxCount = fw::random(1, -maxCount);
    const auto wanted = static_cast<std::size_t>(std::max(maxCount, 1));
    if (units.empty()) return units;
    // With a `targetCountLimit` of 0 a short list is filled up with its first unit: A, B with four
    // wanted becomes A, B, A, A, and A is struck three times. With another limit a short list
    // stays short.
    if (units.size() > wanted || rule.targetCountLimit == 0) units.resize(wanted, UnitPtr(units.front()));
    return units;
}

Units counted(Units units, const TargetRule& rule) {
    return counted(std::move(units), rule.targetCount, rule);
}

Units locateByCol(const UnitGrid& enemies, ColumnRule columns) {
    Units units;
    for (const char digit : columns.order) {
        // Units are shuffled inside their column only, so the order of the columns holds. For
        // "col_limit_2134" with column 2 empty, the units of column 1 are returned and columns 3
        // and 4 are not looked at.
        append(units, shuffled(candidates(enemies, [&](auto& vo) { return vo.col == digit - '0'; }), COLUMN_KEYS));
        if (columns.firstOnly && !units.empty()) break;
    }
    return units;
}

/// `centre` holds the unit on that slot, if there is one.
Units crossAround(Units centre, const UnitGrid& grid, int row, int col, const TargetRule& rule) {
    for (const auto& [down, back] : {std::pair(-1, 0), {1, 0}, {0, 1}, {0, -1}}) {
        const auto unit = unitAt(grid, row + down, col + back);
        if (unit && unit->enableBeAttack()) centre.push_back(unit);
    }
    // A centre and four neighbours are at most five, so nothing is cut here, and
    // `rule.targetCount` plays no part. The call matters when the limit is 0: the list is then
    // filled to five with its first unit.
    return counted(std::move(centre), CROSS_SIZE, rule);
}

Units locateCross(const UnitGrid& enemies, const TargetRule& rule) {
    // The centre is sought in columns 1 to 3 only; a unit in column 4 can be struck as a neighbour
    // but does not become the centre. Just the first unit of this list is used.
    const Units front = counted(locateByCol(enemies, {"123", false}), rule);
    if (front.empty()) return {};
    return crossAround({front[0]}, enemies, front[0]->vo().row, front[0]->vo().col, rule);
}

Units locateSameRow(const UnitGrid& enemies, int ownRow) {
    const Units all = candidates(enemies);
    const bool faced = std::any_of(all.begin(), all.end(), [&](auto& unit) { return unit->vo().row == ownRow; });
    // When nobody in the fighter's own row can be struck, the row of the first candidate in grid
    // order takes its place.
    const int row = faced || all.empty() ? ownRow : all.front()->vo().row;
    return candidates(enemies, [row](auto& vo) { return vo.row == row; });
}

Units locateRandomSelf(const UnitGrid& friends, const FightUnitBase& fighter) {
    // The others get keys of -1 and below and the fighter gets 0, so it sorts last and is chosen
    // only when the others do not fill the count.
    return sortedBy(candidates(friends),
                    [&](const FightUnitBase& unit) { return &unit == &fighter ? 0 : -fw::random(1, RANDOM_KEYS); });
}

Units locateOther(const UnitGrid& friends, const FightUnitBase& fighter) {
    // Counts the rows from 1 up to the first one missing from the grid: with rows 1, 2 and 4 the
    // gap is 3, and row 4 is left out. A row that `UnitList::drop` has emptied keeps its key and
    // still counts as present.
    int firstGap = 1;
    while (friends.contains(firstGap)) ++firstGap;
    return candidates(friends, [&](auto& vo) { return &vo != &fighter.vo() && vo.row < firstGap; });
}

bool isKnown(std::string_view keyword) {
    constexpr std::string_view NAMED[] = {"cross",        "row_same",   "random_enemy",
                                          "random_self",  "hp_per_low", "hp_per_low_dead",
                                          "hp_low_enemy", "self",       "other"};
    return columnRule(keyword) || std::find(std::begin(NAMED), std::end(NAMED), keyword) != std::end(NAMED);
}

}  // namespace

Units LocateBeAttacker::getBeAttackersByRule(FightUnitBase& fighter, const TargetRule& rule) {
    const auto& friends = fighter.field().getSideUnitList(fighter.side());
    const auto& enemies = fighter.field().getSideUnitList(fighter.reverseSide());
    const auto& keyword = rule.choiceFun;

    if (const auto columns = columnRule(keyword)) return counted(locateByCol(enemies, *columns), rule);
    if (keyword == "cross") return locateCross(enemies, rule);
    if (keyword == "row_same") {
        // A field without a candidate gives nothing before the count is drawn.
        Units row = locateSameRow(enemies, fighter.vo().row);
        return row.empty() ? row : counted(std::move(row), rule);
    }
    if (keyword == "random_enemy") return counted(shuffled(candidates(enemies), RANDOM_KEYS), rule);
    if (keyword == "random_self") return counted(locateRandomSelf(friends, fighter), rule);
    if (keyword == "hp_per_low" || keyword == "hp_per_low_dead") {
        return counted(sortedBy(candidates(friends), [](auto& unit) { return unit.vo().hpRate(); }), rule);
    }
    if (keyword == "hp_low_enemy") {
        return counted(sortedBy(candidates(enemies), [](auto& unit) { return unit.vo().curHp(); }), rule);
    }
    if (keyword == "self") return {fighter.shared_from_this()};
    if (keyword == "other") return counted(locateOther(friends, fighter), rule);
    return {};
}

Units LocateBeAttacker::getBeAttackers(FightUnitBase& fighter, const FightVo::FightUnitSkillVo& skill,
                                       std::optional<int> round) {
    // The keyword is checked first, so an unknown one gives no targets even when the player or the
    // story has chosen some.
    if (!isKnown(skill.choiceFun)) {
        pf::log("battle", fmt::format("【错误】无法识别攻击目标条件 {} {}", skill.id, skill.choiceFun));
        return {};
    }
    if (Units chosen = fighter.customTarget(); !chosen.empty()) return chosen;

    const auto& field = fighter.field();
    if (round && field.plugStory()) {
        Units scripted = field.plugStory()->chooseTargets(fighter, *round, field.getSideUnitList(fighter.side()),
                                                          field.getSideUnitList(fighter.reverseSide()));
        // A story may answer with null entries. When nothing else is left after their removal, the
        // rule decides as usual.
        std::erase(scripted, nullptr);
        if (!scripted.empty()) return scripted;
    }
    return getBeAttackersByRule(fighter, skill);
}

Units LocateBeAttackerManual::getBeAttackers(const UnitGrid& grid, int row, int col,
                                             const FightVo::FightUnitSkillVo& skill) {
    const auto& keyword = skill.choiceFun;
    const auto picked = unitAt(grid, row, col);
    Units units = picked ? Units{picked} : Units{};
    if (keyword == "cross") return crossAround(units, grid, row, col, skill);

    const bool byColumn = columnRule(keyword).has_value();
    if (!byColumn && keyword != "row_same" && keyword != "random_enemy") {
        pf::log("battle", fmt::format("【错误】这个技能不应该被运行手动选择目标 {} {}", skill.id, keyword));
        return {};
    }
    if (!picked) return {};
    if (skill.targetCount == 1) return picked->enableBeAttack() ? units : Units{};
    if (keyword == "random_enemy") return units;

    // The picked unit is left out by address, as it already heads the list. Being first, it
    // survives every cut, and it is the one repeated when the list is filled up. For a column
    // keyword only the picked column counts, not the order in the keyword.
    const auto inLine = [&](auto& vo) { return &vo != &picked->vo() && (byColumn ? vo.col == col : vo.row == row); };
    append(units, candidates(grid, inLine));
    return counted(std::move(units), skill);
}

}  // namespace gm::FightPlugin
