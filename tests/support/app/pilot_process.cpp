/*
 * Drives a second client over two pipes: each command goes out as one line, and one line of JSON
 * comes back before the call returns, so commands and answers stay paired. The waiting methods
 * alternate between looking, stepping the other client's game time and sleeping a little in real
 * time, until a deadline on the real clock. Whatever goes wrong in `run` or a wait ends in `fail`,
 * which asks the pilot once more what it shows and puts that into the exception.
 */
#include "support/app/pilot_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/base/error.h"
#include "support/app/resource_site.h"
#include "support/app/whole_process.h"

namespace test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double LONGEST_ANSWER_SECONDS = 180;  ///< a sign-in under the sanitizers, on a busy machine
constexpr double TURN_SECONDS = 0.1;            ///< game time stepped between two looks
constexpr double SETTLING_SECONDS = 0.5;        ///< a window's opening motion, which takes no touches
// Real time left to the other processes between two looks; stepping alone would only advance the
// pilot's game.
constexpr auto PAUSE_BETWEEN_LOOKS = std::chrono::milliseconds(20);

Clock::time_point after(double seconds) {
    // The cast is needed because a duration in fractional seconds does not convert by itself to
    // the clock's whole ticks.
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

std::string joined(const std::vector<std::string>& words) {
    std::string all;
    for (const auto& word : words) all += (all.empty() ? "" : " | ") + word;
    return all;
}

}  // namespace

PilotProcess::PilotProcess(std::string who, const std::string& server) : _who(std::move(who)) {
    int toPilot[2], fromPilot[2];
    // With O_CLOEXEC no program started later inherits these ends. A second pilot holding a copy
    // of this one's input would keep it from ending when the destructor closes ours. The child's
    // own copies, made by dup2, lose the flag and survive exec.
    if (pipe2(toPilot, O_CLOEXEC) != 0 || pipe2(fromPilot, O_CLOEXEC) != 0) throw pf::Error("no pipe for a pilot");
    _pid = startProgram({programBeside("pilot"), "--server", server}, fromPilot[1], toPilot[0]);
    // The child's ends are closed here so that `read` reports the end once the pilot is gone.
    close(toPilot[0]);
    close(fromPilot[1]);
    _input = toPilot[1];
    _output = fromPilot[0];
}

PilotProcess::~PilotProcess() {
    close(_input);  // the pilot ends at the end of its input
    const auto deadline = after(10);
    // With WNOHANG, waitpid gives 0 while the pilot still runs. After ten seconds it is killed,
    // and the blocking call then reaps it, so that no zombie stays.
    while (waitpid(_pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(PAUSE_BETWEEN_LOOKS);
    }
    close(_output);
}

// Gives the next whole line without its newline. Bytes read beyond it stay in `_pending` for the
// next call, and a line that comes in pieces is gathered there.
std::string PilotProcess::readLine(double seconds) {
    const auto deadline = after(seconds);
    for (;;) {
        if (const auto end = _pending.find('\n'); end != _pending.npos) {
            std::string line = _pending.substr(0, end);
            _pending.erase(0, end + 1);
            return line;
        }
        // Worked out anew each round, so output that trickles in without a newline cannot stretch
        // the deadline. Less than a millisecond left counts as none.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd ready{.fd = _output, .events = POLLIN};
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0)
            throw pf::Error(_who + "'s pilot gave no answer in time");
        char buffer[4096];
        const ssize_t got = read(_output, buffer, sizeof buffer);
        if (got <= 0) throw pf::Error(_who + "'s pilot has ended");
        _pending.append(buffer, static_cast<std::size_t>(got));
    }
}

// The command must hold no newline, since exactly one answer is read for each call.
nlohmann::json PilotProcess::tryRun(const std::string& command) {
    const std::string line = command + "\n";
    if (write(_input, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        throw pf::Error(_who + "'s pilot takes no more commands");
    return nlohmann::json::parse(readLine(LONGEST_ANSWER_SECONDS));
}

nlohmann::json PilotProcess::run(const std::string& command) {
    auto answer = tryRun(command);
    // An answer without an "ok" counts as a failure too.
    if (!answer.value("ok", false)) fail("'" + command + "' failed: " + answer.value("error", std::string()));
    return answer;
}

void PilotProcess::fail(const std::string& what) {
    // Asks through `tryRun`, as `views()` does: `run` calls this method when a command fails, so
    // using it here could recurse without end.
    const auto shown = tryRun("texts");
    throw pf::Error(_who + ": " + what + "; views: " + joined(views()) +
                    "; texts: " + joined(shown.value("texts", std::vector<std::string>())));
}

std::vector<std::string> PilotProcess::texts() {
    return run("texts").at("texts").get<std::vector<std::string>>();
}

std::vector<std::string> PilotProcess::views() {
    return tryRun("views").value("views", std::vector<std::string>());
}

bool PilotProcess::showsText(std::string_view words) {
    return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(words) != text.npos; });
}

void PilotProcess::await(std::string_view what, const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the deadline, so one that already holds returns at once,
    // without a step.
    for (const auto deadline = after(seconds); !condition(); std::this_thread::sleep_for(PAUSE_BETWEEN_LOOKS)) {
        if (Clock::now() > deadline) fail("waited in vain for " + std::string(what));
        step(TURN_SECONDS);
    }
}

void PilotProcess::awaitText(std::string_view words, double seconds) {
    await(
        "\"" + std::string(words) + "\"", [&] { return showsText(words); }, seconds);
}

void PilotProcess::awaitView(std::string_view viewName, double seconds) {
    const auto isOpen = [&] {
        const auto open = views();
        // The whole name must match, unlike `showsText`, which is content with a part of a text.
        return std::ranges::find(open, viewName) != open.end();
    };
    for (const auto deadline = after(seconds); !isOpen(); std::this_thread::sleep_for(PAUSE_BETWEEN_LOOKS)) {
        if (Clock::now() > deadline) fail("the view " + std::string(viewName) + " did not open");
        step(TURN_SECONDS);
    }
    step(SETTLING_SECONDS);
}

void PilotProcess::tap(std::string_view what, double seconds) {
    const std::string command = "tap " + std::string(what);
    for (const auto deadline = after(seconds);; std::this_thread::sleep_for(PAUSE_BETWEEN_LOOKS)) {
        // A refusal is expected while the target is not there yet, hence `tryRun`. The deadline is
        // looked at only after a refusal, so at least one tap is tried.
        const auto answer = tryRun(command);
        if (answer.value("ok", false)) break;
        if (Clock::now() > deadline) fail("cannot tap " + std::string(what) + ": " + answer.value("error", ""));
        step(TURN_SECONDS);
    }
    step(0.5);
}

}  // namespace test
