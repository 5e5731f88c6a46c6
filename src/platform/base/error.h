// Faults of the program or its content: thrown as Error, caught where work is dispatched, and reported.
#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

namespace pf {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Records a fault that the game survives: prints it, and adds it to the current ErrorLog.
void report(std::string_view message);
void report(std::string_view where, const std::exception& fault);

/// Runs `work`; whatever it throws is reported under the name `where`. Returns whether it ran to its end.
template <class Work>
bool guarded(std::string_view where, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& fault) {
        report(where, fault);
        return false;
    }
}

}  // namespace pf
