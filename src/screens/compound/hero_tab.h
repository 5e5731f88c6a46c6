// The compound screen's hero tab: every hero that fragments make, how far the player's fragments go, and the making.
#pragma once

#include "platform/widgets/check_box.h"
#include "platform/widgets/loading_bar.h"
#include "screens/compound/compound_tab.h"
#include "ui/lists/row_list.h"

namespace tables {
struct PartnerComb;
}

namespace gm {
class RichTextField;
}

namespace gm::Compound {

/// One of the two heroes of a list row.
struct HeroSlot {
    explicit HeroSlot(pf::Widget& slot);

    pf::WidgetPtr root, bg, head;
    std::shared_ptr<pf::Label> name, call, advSoul;
    std::shared_ptr<pf::LoadingBar> commonBar, advBar;
    std::shared_ptr<RichTextField> progress;
    pf::WidgetPtr progressBox;

    const tables::PartnerComb* recipe = nullptr;
    int held = 0;    ///< hero fragments
    int usable = 0;  ///< advance fragments that may stand in
    bool callable = false;
};

struct HeroRow {
    explicit HeroRow(pf::Widget& row);
    HeroSlot slots[2];
};

class TabViewII : public Tab {
public:
    static constexpr int ADVANCE_FRAGMENT = 21;
    static constexpr int ADVANCE_FRAGMENT_SYSTEM = 6015;

    explicit TabViewII(DataProxy& proxy);

    bool advanceFragSystemOpen() const;
    bool useAdvanceFrag() const;

    void onCharacterInfoUpdate() override;
    void onCharacterFragmentUpdate() override;
    void onResponseCompoundHero(const CompoundedHero& answer) override;
    void finalize() override;

private:
    void sortRecipes();
    void refreshList();
    void fillSlot(HeroSlot& slot, int recipeNumber);
    void onSlotTouch(const HeroSlot& slot);

    DataProxy& _proxy;
    std::shared_ptr<pf::CheckBox> _useAdv;
    std::vector<const tables::PartnerComb*> _recipes;
    std::shared_ptr<Common::RowList<HeroRow>> _list;
};

}  // namespace gm::Compound
