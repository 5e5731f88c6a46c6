// Suggestions to the game's operators: how many the player may still send today, and the unsent one.
#pragma once

#include <string>

#include "framework/data_proxy.h"

namespace gm::GMMail {

struct Suggestion {
    std::string title{};
    std::string content{};
};

class GMMailDataProxy : public fw::DataProxy {
public:
    GMMailDataProxy() : DataProxy("GMMailDataProxy") {}

    /// As the server said when the form was last opened.
    int leftComplainCount = 0;

    /// What was left in the form when it closed.
    void storeRecord(Suggestion unsent) { _unsent = std::move(unsent); }
    const Suggestion& getRecord() const { return _unsent; }

private:
    Suggestion _unsent;
};

}  // namespace gm::GMMail
