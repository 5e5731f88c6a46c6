// What the player and the heroes wear, and every rule of equipment that the tables answer.
#pragma once

#include "framework/data_proxy.h"
#include "model/equipment/equipment_vo.h"
#include "tables/tuples/item_count.h"
#include "tables/tuples/refine_bonus.h"

namespace tables {
struct EquipGodcast;
struct EquipStrengthen;
struct EquipSuitTemplate;
struct EquipTemplate;
struct EquipUpgrade;
struct StoneRefine;
}  // namespace tables

namespace gm::Equipment {

/// A wearer's id is zero for the player. A missing row gives null, nothing or false. Some queries are the model's
/// whole rule set rather than any screen's need, and no screen asks them yet: `getCrystal`, `getEquipmentsByType`,
/// `canStrengthen` and its rate, the lucky stones, `canInlayDiamond`, `checkDiamondAttr` and `checkFixedId`.
class EquipmentDataProxy : public fw::DataProxy {
public:
    using ItemVO = Pack::ItemVO;
    using Costs = std::vector<tables::ItemCount>;

    EquipmentDataProxy();
    void initialize() override;

    // Updates, for the bag's command. An update replaces a record; it never changes one.
    void updateEquipment(const ItemVO& item);
    /// For an item that has come into the bag: if it was worn, it no longer is, and is not announced as a gain.
    void uniqueEquipment(Id64 id);
    void addEquipment(const ItemVO& item);
    void removeEquipment(Id64 id) { _equipping.erase(id); }

    // Worn items. The maps hold the stored records, with `fight` brought up to date.
    Pack::ItemPtr findEquipment(Id64 id) const;
    std::optional<int> findEquipmentOwnerLevel(const ItemVO& item) const;
    WornItems getEquipmentsByHeroId(Id64 wearer) const;
    WornItems getCharacterFashions() const;
    Pack::ItemPtr getCharacterFashionBySubType(int subType) const;
    /// What others wear in that slot, then the bag's pieces for it.
    Pack::ItemList getEquipmentsByType(Id64 wearer, int subType) const;
    /// Worn or in the bag.
    bool checkOwnFashion(int templateId) const;

    // What another player's heroes wear, while they are looked at.
    /// `entries` are wire records with an `id` and a `template_id`.
    template <class Entries>
    void pushOthersEquipping(Id64 wearer, const Entries& entries) {
        for (const auto& entry : entries) {
            addOthersEquipping({.id = Id64::from(entry.id()), .templateId = entry.template_id(), .owner = wearer});
        }
    }
    void addOthersEquipping(const ItemVO& item);
    void cleanOthersEquipping() { _othersEquipping.clear(); }
    Pack::ItemPtr getOthersEquipping(Id64 id) const;

    // Refining and strengthen tries.
    void updateCrystal(int refineLevel, int refineExp) { _crystal = {refineLevel, refineExp}; }
    const CrystalVO& getCrystal() const { return _crystal; }
    /// The tries left. While a beginner has few, a change arms a timer that asks for the count again.
    fw::Property<int> strengthenTime;
    /// Whether to remind a beginner of the tries that have piled up.
    bool equipIconShowFlag() const;

    // Attributes and power.
    const tables::EquipTemplate* checkEquipment(int templateId, int quality) const;
    const AttributeMap* checkBaseAttr(int templateId, int quality) const;
    const AttributeMap* checkStrengthenAttr(int templateId, int quality) const;
    /// The attributes at a strengthen level, sorted by key.
    std::vector<AttributeLine> checkAttr(int templateId, int quality, int strengthenLevel) const;
    int getEquipFighting(int templateId, int quality, int strengthenLevel = 0,
                         const std::vector<Pack::Enchase>& gems = {}) const;
    int getEquipFighting(const ItemVO& item) const;

    // Strengthening.
    /// The step that leads on from `strengthenLevel`.
    const tables::EquipStrengthen* checkStrengthen(int slot, int strengthenLevel) const;
    bool canStrengthen(const ItemVO& item) const;
    /// In percent, like the next.
    std::optional<double> checkStrengthenRate(const ItemVO& item) const;
    std::optional<double> calculateLuckyStoneRate(const ItemVO& stone) const;
    /// One record for each template, the lowest level first.
    std::vector<ItemVO> getLuckyStones() const;

    // Tier upgrade and godcast.
    /// Whatever the item's quality; null at the top tier.
    const tables::EquipUpgrade* checkUpgrade(const ItemVO& item) const;
    std::optional<Costs> checkUpgradeItems(const ItemVO& item) const;
    bool canUpgrade(const ItemVO& item) const;
    const tables::EquipGodcast* checkGodCast(const ItemVO& item) const;
    std::optional<Costs> checkGodCastItems(const ItemVO& item) const;
    bool canGodCast(const ItemVO& item) const;
    /// How many the bag holds.
    int getNeedItemAmount(int templateId) const;

    // Suits.
    std::vector<const tables::EquipSuitTemplate*> checkSuitEquipment(int templateId, int quality) const;
    std::optional<SuitInfo> checkSuitsInfo(int templateId, int quality) const;
    /// Adds the wearer's pieces to `count`, and marks the bonuses that it reaches.
    SuitCount getSuitActivated(std::optional<Id64> wearer, int templateId, int quality, int count = 0,
                               bool isOthersHero = false) const;

    // Gems. The maps are by gem template.
    const tables::Cell* checkPropsUseQuality(int templateId) const;
    std::optional<int> checkPropsLevel(int templateId) const;
    AttributeMap checkGemEffects(int gemId) const;
    std::map<int, AttributeEntries> checkDiamondAttr(const ItemVO& item) const;
    std::map<int, JewelEntry> checkJewelAttr(const ItemVO& item) const;
    bool canInlayDiamond(const ItemVO& item) const;
    Pack::ItemList getDiamonds() const;
    const tables::StoneRefine* checkCrystal(int refineLevel) const;
    const std::vector<tables::RefineBonus>* checkCrystalInfos(int refineLevel) const;
    /// What the player's refine level adds to a gem, in percent.
    double getCrystalValueByTemplateId(int gemId) const;

    std::optional<int> checkFixedId(int id) const;

private:
    WornItems wornBy(Id64 wearer, bool (*belongs)(int subType)) const;
    void onStrengthenTime(int tries);
    const tables::EquipStrengthen* nextStrengthenStep(const ItemVO& item) const;
    bool bagCovers(const Costs& costs) const;

    Pack::ItemMap _equipping;
    Pack::ItemMap _othersEquipping;
    CrystalVO _crystal;
    fw::Timer _globalTimer;
};

}  // namespace gm::Equipment
