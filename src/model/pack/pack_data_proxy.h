// The bag: its items and the questions about them, its cells, the batch-sale list, and what was newly gained.
#pragma once

#include <deque>

#include "framework/data_proxy.h"
#include "model/pack/gain_tips.h"
#include "model/pack/pack_vo.h"

namespace p14 {
class sc_14011;
}

namespace gm::Pack {

/// The bag screen's tabs, and the two kinds of stone. For 3 and 4 these are not the item categories.
enum class ITEM_TYPE { EQUIP = 1, JEWE, ALL, INSTRU, MOON_STONE, AOYI_STONE };

inline constexpr int HERO_CHALLENGE_CARD = 315003;
inline constexpr std::size_t MAX_SALE_ITEMS = 10;

/// How a cell is opened.
enum class OpenType { LEVEL = 1, CRYSTAL };

class PackDataProxy : public fw::DataProxy {
public:
    PackDataProxy();
    void initialize() override;

    // Updates, for the bag's command. Added items wait at the end of their lists until `sortShelves`, which the
    // command calls once a message.
    /// Queues the gain and adds or refreshes the item; removes one that is gone.
    void updatePackItem(const ItemVO& item);
    void addPackItem(const ItemVO& item);
    void removePackItem(Id64 id);
    void sortShelves();
    /// Sorts the first item list, which announces nothing.
    void finishFirstList();
    bool hasFirstList() const { return _itemFlag; }

    // Items. Lists are in display order and hold the bag's own records.
    const std::vector<Id64>& getKeyTableByCategory(ITEM_TYPE tab) const { return shelfOf(tab).keys; }
    const ItemMap& getItemByCategory(ITEM_TYPE tab) const { return shelfOf(tab).items; }
    /// The items of a CATEGORY, or of one of its sub-categories.
    ItemList getItemByType(int category, std::optional<int> subType = {}) const;
    ItemList getItems() const { return _packVO.all.list(); }
    /// Stacks, not pieces.
    int getItemsTotal() const { return static_cast<int>(_packVO.all.items.size()); }
    /// Null when the bag does not hold it.
    ItemPtr getItemById(Id64 id) const;
    ItemList getItemByTemplateId(int templateId) const;
    int getItemCountByTemplateId(int templateId) const;
    bool judgeItemHasJewel(Id64 id) const;
    /// Whether the bag holds the pieces for one compound.
    bool itemCanCompound(int templateId) const;
    bool checkFashionInBag(int templateId) const;

    // Equipment, the strongest first, and fashions, by kind and then by power. These write `fight` and `subType`.
    ItemList getEquipsBySubTypeSortOnFight(int subType) const { return equipsByPower(subType); }
    ItemList getEquipsSortOnFight() const { return equipsByPower({}); }
    ItemList getFashionsBySubTypeSortOnFight(int subType) const { return fashionsByPower(subType); }
    ItemList getFashionsSortOnFight() const { return fashionsByPower({}); }

    // Cells.
    void updateOpenGridInformation(const p14::sc_14011& cells);
    const GridVO& getGridInfo() const { return _gridVO; }
    int getOpenGrid() const { return _gridVO.openGridNum; }
    int getActivityGrid() const { return _gridVO.activeGridNum; }
    int getCountDownGrid() const { return _gridVO.countDownGridNum; }
    int getNextNeedLevel() const { return _gridVO.nextNeedLevel; }
    int getLockedGrid() const { return _gridVO.lockedGridNum; }
    bool isPackFull() const { return getItemsTotal() >= getOpenGrid(); }
    /// The price of the `times`-th cell that is opened that way.
    std::optional<int> checkNeedNum(int times, OpenType type) const;
    /// The crystals that the next `count` cells cost; absent beyond the price list.
    std::optional<int> priceOfCells(int count) const;

    // The batch sale.
    /// False when the list is full.
    bool addSaleItem(Id64 itemId);
    void subSaleItem(Id64 itemId);
    bool isItemForSale(Id64 itemId) const;
    void clearSaleItem() { _packVO.saleItem.clear(); }
    const std::vector<Id64>& getSaleItem() const { return _packVO.saleItem; }

    // Gains.
    GainTips& tips() { return _tips; }
    /// Battles and reward screens hold the floating gains, and release them when they end.
    void setPauseGets(bool hold) { _tips.setPauseGets(hold); }
    void holdGets(bool hold) { _tips.holdGets(hold); }
    /// Newly gained equipment, oldest first. The main screen takes entries out and offers them.
    std::deque<ItemVO> newEquipList;
    void insertNewEquipInfo(const ItemVO& item, bool isShowView = true);
    /// Offers to wear the piece if it beats what the player or a hero on the line-up wears; answers whether it did.
    bool showGetEquipView(const ItemVO& equip) const;

private:
    const ItemShelf& shelfOf(ITEM_TYPE tab) const;
    /// `known` is the bag's record of the item, if it has one.
    void pushPackShowGets(const ItemVO& item, const ItemVO* known);
    void store(const ItemVO& item, const ItemPtr& known);
    void showGain(int templateId, std::int64_t amount);
    ItemList ratedEquipment(std::optional<int> subType, bool (*belongs)(int subType)) const;
    ItemList equipsByPower(std::optional<int> subType) const;
    ItemList fashionsByPower(std::optional<int> subType) const;

    PackVO _packVO;
    GridVO _gridVO;
    GainTips _tips;
    bool _itemFlag = false;
};

}  // namespace gm::Pack
