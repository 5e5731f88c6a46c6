// pilot: the whole client, offscreen, driven from standard input. docs/testing.md lists its commands.
#include <cstdlib>
#include <iostream>

#include "pilot/commands.h"
#include "pilot/pilot.h"
#include "platform/base/error_log.h"
#include "platform/base/log.h"

namespace {

// Words are taken in pairs, a flag and then its value. With `pilot --home a --server` the count is
// 4, so at i = 3 no value follows and the usage error is thrown. A flag given twice keeps its last
// value.
pilot::Options readOptions(int count, char** words) {
    pilot::Options options{.draws = true};
    for (int i = 1; i < count; i += 2) {
        const std::string_view name = words[i];
        std::string* value = name == "--home"        ? &options.home
                             : name == "--server"    ? &options.server
                             : name == "--resources" ? &options.resources
                                                     : nullptr;
        if (!value || i + 1 == count)
            throw pf::Error("usage: pilot [--home DIR] [--server HOST:PORT] [--resources URL]");
        *value = words[i + 1];
    }
    return options;
}

}  // namespace

// The try block covers the whole body, so a bad option or a failing Pilot constructor is logged
// and ends in EXIT_FAILURE too.
int main(int count, char** words) try {
    pf::ErrorLog errors;
    pilot::Pilot pilot(readOptions(count, words));
    for (std::string line; std::getline(std::cin, line);) {
        // A blank line gets no answer. `std::endl` flushes, so a process that waits on the pipe
        // for this answer gets it before it sends the next command.
        if (line.find_first_not_of(" \t\r") != line.npos) std::cout << pilot::runCommand(pilot, line) << std::endl;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    pf::log("pilot", fault.what());
    return EXIT_FAILURE;
}
