// A pilot as a process of its own, driven by its command lines: one more whole client beside the test's, for journeys
// of several players against one practice server.
#pragma once

#include <sys/types.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace test {

class PilotProcess {
public:
    /// Starts a pilot against the server at "HOST:PORT", in a temporary home folder of its own. `who` names it in
    /// what it throws.
    PilotProcess(std::string who, const std::string& server);
    ~PilotProcess();
    PilotProcess(const PilotProcess&) = delete;

    /// Sends a command and gives its answer; throws, saying what shows, when the answer is not "ok".
    nlohmann::json run(const std::string& command);
    /// Sends a command and gives its answer as it is.
    nlohmann::json tryRun(const std::string& command);

    void signIn(std::string_view account) { run("signin " + std::string(account)); }
    void step(double seconds) { run("step " + std::to_string(seconds)); }
    std::vector<std::string> texts();
    std::vector<std::string> views();
    /// Some visible text holds these words.
    bool showsText(std::string_view words);

    // These wait in real time, stepping the client, as its answers come from another process.

    void await(std::string_view what, const std::function<bool()>& condition, double seconds = 15);
    void awaitText(std::string_view words, double seconds = 15);
    /// Waits for the view to open, and for its opening motion to end.
    void awaitView(std::string_view viewName, double seconds = 15);
    /// Waits for a text or a name path to show, taps it, and lets the server answer.
    void tap(std::string_view what, double seconds = 15);

private:
    std::string readLine(double seconds);
    [[noreturn]] void fail(const std::string& what);

    std::string _who;
    pid_t _pid = 0;
    int _input = -1;   ///< the pilot's standard input
    int _output = -1;  ///< its standard output
    std::string _pending;
};

}  // namespace test
