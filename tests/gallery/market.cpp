/*
 * Opens the market, steps a second, then taps its 图腾 label.
 */
#include "gallery/entry.h"
#include "model/market/market_routes.h"

namespace gm {

GALLERY(MARKET_VIEW) {
    MARKET_VIEW.open();
    step(1);
    tap("图腾");
}

}  // namespace gm
