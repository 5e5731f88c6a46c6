// Makes the lookup a service of the Runtime. A program without one never links this file.
#include "tables/lookup.h"

#include "framework/runtime.h"

namespace fw {

ConfigDataManager::ConfigDataManager(Runtime& runtime) : ConfigDataManager(runtime.files()) {}

ConfigDataManager& ConfigDataManager::getInstance() {
    return Runtime::current().get<ConfigDataManager>();
}

}  // namespace fw
