/*
 * Keeps the totem slots and works out what the bag's elements allow. A slot change is written into
 * the list silently and then announced through a property of its own, so a follower already finds
 * the new slot in the list. For an upgrade, `needsOf` gives the pieces wanted at each level, the
 * bag's stacks fill in what is held, and `planMerge` decides what to take. `totemMaterialEnough`
 * reads counts that `calculateMaterialCount` must have refreshed since the bag changed.
 */
#include "model/totem/totem_data_proxy.h"

#include <algorithm>

#include "model/compound/merge_plan.h"
#include "model/pack/pack_data_proxy.h"
#include "tables/t_comp_table.h"
#include "tables/t_totem_material_table.h"
#include "tables/t_totem_template_table.h"
#include "tables/t_totem_type_table.h"

namespace gm::Totem {
namespace {

using Compound::LevelStock;
using tables::Comp;
using tables::TotemMaterial;
using tables::TotemTemplate;
using tables::TotemType;

/// How many pieces an upgrade merges into one of the next level, whatever the recipes take.
constexpr int MERGE_RATIO = 4;

const Pack::PackDataProxy& bag() {
    return fw::getDataProxy<Pack::PackDataProxy>();
}

const TotemMaterial* findMaterial(int templateId) {
    return tables::find(&TotemMaterial::template_id, templateId);
}

/// The levels of one element type have consecutive template ids. The inlaid piece is one of the recipe's sources.
std::vector<LevelStock> needsOf(const Comp& recipe, int level) {
    std::vector<LevelStock> levels(std::max(level, 1));
    // The loop runs from the inlaid level down. At level 3, with recipes that each take 4, the
    // needs are 3 of level 3, then 3 * 4 = 12 of level 2 and 48 of level 1.
    std::int64_t need = recipe.src_cnt - 1;
    int templateId = recipe.src_id;
    for (auto stock = levels.rbegin(); stock != levels.rend(); ++stock, --templateId) {
        stock->need = need;
        // This recipe makes the current level, so its count sets the need of the level below.
        if (const Comp* making = tables::find(&Comp::id, templateId)) need *= making->src_cnt;
    }
    return levels;
}

}  // namespace

TotemDataProxy::TotemDataProxy() : DataProxy("Totem.TotemDataProxy") {}

void TotemDataProxy::updateTotemPos(const TotemPos& totemPos, Operate operate) {
    totemVo.totemPosList.edit()[totemPos.pos] = totemPos;
    updatedTotem = TotemUpdate{totemPos, operate};
}

void TotemDataProxy::compoundedTotemPos(const TotemPos& totemPos) {
    totemVo.totemPosList.edit()[totemPos.pos] = totemPos;
    compoundedTotem = totemPos;
}

const TotemTemplate* TotemDataProxy::getDefaultTotemByType(int totemType) const {
    return tables::find(&TotemTemplate::type, totemType);
}

const TotemMaterial* TotemDataProxy::getDefaultMaterialByType(int materialType) const {
    return tables::find(&TotemMaterial::type, materialType);
}

MaterialPos TotemDataProxy::genMockMaterial(int totemId, int pos) const {
    const TotemType& type = tables::get(&TotemType::id, tables::get(&TotemTemplate::template_id, totemId).type);
    // Anything but 1 and 2 is read as the third position.
    const int materialType = pos == 1 ? type.race_material : pos == 2 ? type.material1 : type.material2;
    return {pos, tables::get(&TotemMaterial::type, materialType).template_id, true};
}

Pack::ItemList TotemDataProxy::getPackTotemMaterials() const {
    return bag().getItemByType(Pack::CATEGORY::PROP, Pack::SUB_TYPE::TOTEM_MATERIAL);
}

Pack::ItemList TotemDataProxy::getTotemMaterialsByType(int materialType) const {
    Pack::ItemList items = getPackTotemMaterials();
    std::erase_if(items, [&](const Pack::ItemPtr& item) {
        // Items without a table row are dropped too, so `checkCompoundNeedCount` can use the row
        // of what remains without a null check.
        const TotemMaterial* material = findMaterial(item->templateId);
        return !material || material->type != materialType;
    });
    return items;
}

void TotemDataProxy::calculateMaterialCount() {
    // Starting empty drops types that have left the bag; `totemMaterialEnough` looks at whether a
    // type has an entry, not at its number.
    _materialCount.clear();
    for (const Pack::ItemPtr& item : getPackTotemMaterials()) {
        if (const TotemMaterial* material = findMaterial(item->templateId)) ++_materialCount[material->type];
    }
}

bool TotemDataProxy::totemMaterialEnough(int totemType) const {
    const TotemType* type = tables::find(&TotemType::id, totemType);
    return type && _materialCount.contains(type->race_material) && _materialCount.contains(type->material1) &&
           _materialCount.contains(type->material2);
}

bool TotemDataProxy::packMaterialCanCompound() const {
    return std::ranges::any_of(getPackTotemMaterials(),
                               [](const Pack::ItemPtr& item) { return bag().itemCanCompound(item->templateId); });
}

std::map<int, std::vector<int>> TotemDataProxy::inlayedMaterialCanCommpound() const {
    std::map<int, std::vector<int>> positions;
    for (const auto& [pos, slot] : totemVo.totemPosList()) {
        if (slot.state != TOTEM_STATE::ACTIVED) continue;
        for (const MaterialPos& material : slot.material_list) {
            // A slot gets its entry with its first match, so no list in the result is empty:
            // elements 1 and 3 of slot 2 give {2: [1, 3]}.
            if (bag().itemCanCompound(material.material_id)) positions[pos].push_back(material.pos);
        }
    }
    return positions;
}

std::optional<UpgradeCost> TotemDataProxy::checkCompoundNeedCount(int srcTempId) const {
    const Comp* recipe = tables::find(&Comp::src_id, srcTempId);
    const TotemMaterial* inlaid = findMaterial(srcTempId);
    // At the top level no recipe takes the piece as its source, so there is no cost at all; an
    // empty cost means instead that the bag falls short.
    if (!recipe || !inlaid) return std::nullopt;
    std::vector<LevelStock> levels = needsOf(*recipe, inlaid->level);
    for (const Pack::ItemPtr& item : getTotemMaterialsByType(inlaid->type)) {
        const int level = findMaterial(item->templateId)->level;
        // Higher pieces cannot go into the upgrade, and their level would index past the end of
        // `levels`.
        if (level < 1 || level > inlaid->level) continue;
        levels[level - 1].templateId = item->templateId;
        levels[level - 1].held += item->amount;  // over all its stacks, as the bag's compound check counts
    }
    // Each level gives only what the upgrade uses: four times what it makes, less what came from below, would spend
    // leftovers and could ask the server for a negative count.
    UpgradeCost cost;
    for (const auto& step : Compound::planMerge(levels, MERGE_RATIO)) {
        // The division below rounds down: 7 available make 1 of the next level.
        const auto available = static_cast<int>(step.available);
        cost[step.level] = {step.templateId, available, available / MERGE_RATIO, step.taken};
    }
    return cost;
}

}  // namespace gm::Totem
