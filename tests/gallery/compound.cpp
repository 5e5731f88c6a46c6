/*
 * Pictures the compound view by the number it is opened with, and in one entry with a row tapped.
 * The entry without gems changes the bag first, through a server message, and opens the view
 * afterwards.
 */
#include "gallery/entry.h"
#include "model/compound/compound_routes.h"
#include "model/pack/pack_data_proxy.h"
#include "protocol/p14.pb.h"

namespace gm {

GALLERY(COMPOUND_VIEW) {
    COMPOUND_VIEW.open({1});
}

GALLERY(COMPOUND_VIEW, "gems") {
    COMPOUND_VIEW.open({2});
    step(1);
    pilot::tapAt({250, 320});  // the second row
}

GALLERY(COMPOUND_VIEW, "totems") {
    COMPOUND_VIEW.open({3});
}

GALLERY(COMPOUND_VIEW, "empty") {
    // The bag loses its gems before the tab reads it.
    std::string removals;
    // Names every gem held in one message with is_exist 0. The text is finished before the push,
    // so the bag does not change while its gems are being walked.
    for (const Pack::ItemPtr& gem : fw::getDataProxy<Pack::PackDataProxy>().getItemByType(Pack::CATEGORY::GEM)) {
        removals += "item_lists { id { high: " + std::to_string(gem->id.high) + " low: " + std::to_string(gem->id.low) +
                    " } template_id: " + std::to_string(gem->templateId) + " bag_type: 1 is_exist: 0 }";
    }
    push<p14::sc_14000>(removals);
    COMPOUND_VIEW.open({2});
}

}  // namespace gm
