/*
 * Opens the loading view on fixed arguments and leaves it unclosed.
 */
#include "gallery/entry.h"
#include "model/core/loading_route.h"

namespace gm {

GALLERY(LOADING_VIEW) {
    LOADING_VIEW.open({LOADINGTYPE::FAKE, 710002});
    closes = false;
}

}  // namespace gm
