/*
 * Looks up the `MapLinks` held by the current runtime.
 */
#include "model/core/map_links.h"

#include "framework/runtime.h"

namespace gm {

MapLinks& mapLinks() {
    return fw::Runtime::current().get<MapLinks>();
}

}  // namespace gm
