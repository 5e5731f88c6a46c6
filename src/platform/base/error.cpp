/*
 * Reports go to the log and, while an `ErrorLog` exists, to its list as well.
 */
#include "platform/base/error.h"

#include "platform/base/error_log.h"
#include "platform/base/log.h"

namespace pf {

void ErrorLog::add(std::string message) {
    constexpr size_t MOST_KEPT = 1000;
    // Once full, the list keeps the earliest messages and drops later ones.
    if (_messages.size() < MOST_KEPT) _messages.push_back(std::move(message));
}

void report(std::string_view message) {
    log("error", message);
    if (auto* errors = ErrorLog::currentOrNull()) errors->add(std::string(message));
}

void report(std::string_view where, const std::exception& fault) {
    report(std::string(where) + ": " + fault.what());
}

}  // namespace pf
