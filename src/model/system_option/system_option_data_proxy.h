// What the settings show: the two volumes, which the audio manager owns, and the change log.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data_proxy.h"

namespace gm::SystemOption {

/// Its texts are rich-text markup.
struct LogEntry {
    struct Section {
        std::string subTitle;
        std::vector<std::string> subDetails;
    };

    std::string title;
    std::vector<Section> details;
};

class SystemOptionDataProxy : public fw::DataProxy {
public:
    SystemOptionDataProxy();
    /// Also has the reminders follow the player's level.
    void initialize() override;

    const std::vector<LogEntry>& getLogs() const { return _logs; }
    /// The marker that tells this change log from earlier ones.
    const std::optional<std::string>& showLog() const { return _showLog; }

    /// From 0 to 1. They are set on the audio manager.
    double getMusicPercent() const;
    double getEffectPercent() const;

private:
    void initializeLogs();

    std::vector<LogEntry> _logs;
    std::optional<std::string> _showLog;
};

}  // namespace gm::SystemOption
