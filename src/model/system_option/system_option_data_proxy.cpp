#include "model/system_option/system_option_data_proxy.h"

#include <nlohmann/json.hpp>

#include "framework/error.h"
#include "model/core/audio_manager.h"
#include "model/core/character_data_proxy.h"
#include "model/core/new_lang.h"
#include "model/system_option/reminders.h"

namespace gm::SystemOption {

SystemOptionDataProxy::SystemOptionDataProxy() : DataProxy("SystemOption.SystemOptionDataProxy") {}

void SystemOptionDataProxy::initialize() {
    bind(fw::getDataProxy<Character::CharacterDataProxy>().levelReached, &Reminders::savaDataByLevelUp);
    // A broken change log is no reason to keep the game from starting.
    pf::guarded("change log", [this] { initializeLogs(); });
}

void SystemOptionDataProxy::initializeLogs() {
    const nlohmann::json& file = Common::NewLang::getInstance().requireFile("changeslog");
    for (const auto& stored : file.at("1")) {
        LogEntry entry{stored.at("title"), {}};
        for (const auto& section : stored.at("details"))
            entry.details.push_back({section.at("subTitle"), section.at("subDetails")});
        _logs.push_back(std::move(entry));
    }
    _showLog = file.at("2").at("showMark").get<std::string>();
}

double SystemOptionDataProxy::getMusicPercent() const {
    return Common::AudioManager::getInstance().musicVolume();
}

double SystemOptionDataProxy::getEffectPercent() const {
    return Common::AudioManager::getInstance().effectsVolume();
}

}  // namespace gm::SystemOption
