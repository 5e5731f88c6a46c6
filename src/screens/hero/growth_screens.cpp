#include "screens/hero/growth_screens.h"

#include "model/core/screen_registry.h"
#include "screens/hero/evolution_view.h"
#include "screens/hero/level_up_view.h"

namespace gm {

void registerHeroGrowthScreens() {
    screens().add<Hero::LevelUpView>(Hero::LEVEL_UP_VIEW);
    screens().add<Hero::EvolutionView>(Hero::EVOLUTION_VIEW);
}

}  // namespace gm
