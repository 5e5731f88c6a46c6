/*
 * Finishes the base view first, then runs the closing action, if any.
 */
#include "screens/soul_temple/soul_temple_sweeping_view.h"

namespace gm {

void SoulTempleSweepingView::finalize() {
    HunterSweepingView::finalize();
    if (_onClose) _onClose();
}

}  // namespace gm
