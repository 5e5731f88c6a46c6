// Fills the routes of compounding.
#include "model/core/screen_registry.h"
#include "screens/compound/compound_main_view.h"

namespace gm {

void registerCompoundScreens() {
    screens().add<Compound::MainView>(COMPOUND_VIEW);
}

}  // namespace gm
