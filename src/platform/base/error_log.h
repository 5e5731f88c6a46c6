// Collects the faults reported while it lives, so that tests and the pilot can ask for them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/current.h"

namespace pf {

class ErrorLog : public Current<ErrorLog> {
public:
    void add(std::string message);

    /// The reports so far, oldest first; only the first thousand are kept.
    const std::vector<std::string>& messages() const { return _messages; }
    std::vector<std::string> take() { return std::exchange(_messages, {}); }

private:
    std::vector<std::string> _messages;
};

}  // namespace pf
