// Fills the routes of the bag.
#include "model/core/screen_registry.h"
#include "screens/pack/item_info_view.h"
#include "screens/pack/pack_view.h"

namespace gm {

void registerPackScreens() {
    screens().add<Pack::PackView>(PACK_VIEW);
    screens().add(ITEM_INFO_VIEW, &Pack::ItemInfoView::open);
    screens().add(PACK_GRID_VIEW, [](NoArgs) { PACK_VIEW.open(); });  // the grid shows in the bag
}

}  // namespace gm
