// The player's totem slots, and the questions about totems and the bag's elements.
#pragma once

#include <optional>

#include "framework/data_proxy.h"
#include "model/pack/item_vo.h"
#include "model/totem/totem_command.h"
#include "model/totem/totem_vo.h"

namespace tables {
struct TotemMaterial;
struct TotemTemplate;
}  // namespace tables

namespace gm::Totem {

class TotemDataProxy : public fw::DataProxy {
public:
    TotemDataProxy();

    TotemCommand& net() const { return fw::globalCommand<TotemCommand>(); }

    TotemVo totemVo;
    /// The last change of one slot, and the slot whose element was last upgraded.
    fw::Property<std::optional<TotemUpdate>> updatedTotem;
    fw::Property<std::optional<TotemPos>> compoundedTotem;

    // For the command.
    void updateTotemPos(const TotemPos& totemPos, Operate operate);
    void compoundedTotemPos(const TotemPos& totemPos);

    static std::string getTotemIconPath(const std::string& icon) { return "totem_" + icon + ".png"; }
    /// The level-1 rows of a type, or null.
    const tables::TotemTemplate* getDefaultTotemByType(int totemType) const;
    const tables::TotemMaterial* getDefaultMaterialByType(int materialType) const;
    /// The level-1 element that a totem needs at a position. Throws for an unknown totem.
    MaterialPos genMockMaterial(int totemId, int pos) const;

    Pack::ItemList getPackTotemMaterials() const;
    Pack::ItemList getTotemMaterialsByType(int materialType) const;
    /// Counts the bag's elements for `totemMaterialEnough`.
    void calculateMaterialCount();
    /// Whether the bag held all three elements of a totem type when they were last counted.
    bool totemMaterialEnough(int totemType) const;
    bool packMaterialCanCompound() const;
    /// For each activated slot, the element positions that the bag could compound. Empty when there are none.
    std::map<int, std::vector<int>> inlayedMaterialCanCommpound() const;
    /// What upgrading an inlaid element takes: nothing at the top level, and empty when the bag does not suffice.
    std::optional<UpgradeCost> checkCompoundNeedCount(int srcTempId) const;

private:
    std::map<int, int> _materialCount;  ///< stacks by element type
};

}  // namespace gm::Totem
