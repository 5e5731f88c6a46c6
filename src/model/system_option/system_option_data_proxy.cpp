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
    // A release may ship without notes, or without a mark: the tab then shows only its welcome.
    if (const auto logs = file.find("1"); logs != file.end()) {
        for (const auto& stored : *logs) {
            LogEntry entry{stored.at("title"), {}};
            for (const auto& section : stored.at("details"))
                entry.details.push_back({section.at("subTitle"), section.at("subDetails")});
            _logs.push_back(std::move(entry));
        }
    }
    if (const auto mark = file.find("2"); mark != file.end()) _showLog = mark->at("showMark").get<std::string>();
}

double SystemOptionDataProxy::getMusicPercent() const {
    return Common::AudioManager::getInstance().musicVolume();
}

double SystemOptionDataProxy::getEffectPercent() const {
    return Common::AudioManager::getInstance().effectsVolume();
}

}  // namespace gm::SystemOption
