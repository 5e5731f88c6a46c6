/*
 * Measures this process through the kernel's counters, and runs other programs with their output
 * on a pipe. `runProgram` follows one program to its end and times it, while `ServerProcess` reads
 * only the line that tells the address and leaves the server running until the destructor.
 */
#include "support/app/whole_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/base/error.h"
#include "platform/io/file_system.h"
#include "support/app/resource_site.h"

extern char** environ;

namespace test {
namespace {

double milliseconds(const timeval& time) {
    // Seconds and microseconds are added up: 1 s and 500000 µs give 1500.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Reads until the end, noting when the first line was whole.
std::string readAll(int descriptor, Clock::time_point start, double& firstLineMs) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(descriptor, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, got);
        // Zero means that no line has been noted yet. The whole text is searched, as the first
        // newline may come in a later piece.
        if (firstLineMs == 0 && text.find('\n') != std::string::npos) firstLineMs = millisecondsSince(start);
    }
    return text;
}

}  // namespace

double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

double residentMib() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    // The first two numbers of statm are the total and the resident size, both in pages: 25600
    // resident pages of 4096 bytes make 100 MiB.
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

CostMeter::CostMeter() : _cpuAtStart(processCpuMs()), _wallAtStart(std::chrono::steady_clock::now()) {}

double CostMeter::cpuMs() const {
    return processCpuMs() - _cpuAtStart;
}

double CostMeter::wallMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _wallAtStart).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    // Four values 4, 1, 3, 2 are sorted to 1, 2, 3, 4, and the two at indexes 1 and 2 give 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

ProgramRun runProgram(const std::vector<std::string>& words, const std::vector<std::string>& settings) {
    // The settings come before the inherited variables, so a lookup that takes the first match, as
    // getenv commonly does, finds a setting ahead of an inherited value of the same name.
    std::vector<std::string> environment(settings);
    for (char** each = environ; *each; ++each) environment.emplace_back(*each);
    // Makes the null-terminated list that exec expects. It points into the strings, which must
    // outlive the call and not change meanwhile.
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (auto& each : strings) list.push_back(each.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<std::string> arguments(words);
    int ends[2];
    if (pipe(ends) != 0) throw pf::Error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    ProgramRun run;
    const auto start = Clock::now();
    pid_t child = 0;
    // posix_spawn does not search PATH, unlike `startProgram`, so the first word must be a path to
    // the program.
    const int spawned = posix_spawn(&child, arguments[0].c_str(), &actions, nullptr, pointers(arguments).data(),
                                    pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open here, `readAll` would wait for an end that never comes.
    close(ends[1]);
    if (spawned != 0) {
        close(ends[0]);
        throw pf::Error("cannot start " + words[0]);
    }
    // Read to the end before waiting: a child that fills the pipe blocks until someone reads, and
    // would never exit if it were waited for first.
    run.output = readAll(ends[0], start, run.firstLineMs);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.wallMs = millisecondsSince(start);
    if (run.firstLineMs == 0) run.firstLineMs = run.wallMs;
    // A program killed by a signal has no exit code and counts as failed.
    run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::string programBeside(const std::string& name) {
    return pf::executableFolder() + name;
}

ServerProcess::ServerProcess(const std::vector<std::string>& options) {
    int ends[2];
    if (pipe(ends) != 0) throw pf::Error("no pipe for the practice server");
    // Its clock is the real one: the hour's boss and mine war would otherwise greet the players as they sign in.
    std::vector<std::string> words{programBeside("practice_server"), "--port", "0", "--activities-closed"};
    // The caller's options follow the fixed ones. Port 0 lets the system choose a free port, so
    // the address is known only from the banner.
    words.insert(words.end(), options.begin(), options.end());
    _pid = startProgram(words, ends[1]);
    close(ends[1]);
    std::FILE* banner = fdopen(ends[0], "r");
    char address[64] = {};
    // The width of 63 leaves room for the closing null in the 64 bytes.
    const bool started = std::fscanf(banner, "listening on %63s", address) == 1;
    std::fclose(banner);
    if (!started) throw pf::Error("the practice server did not start");
    _address = address;
}

ServerProcess::~ServerProcess() {
    // SIGTERM lets the server end in its own way; the wait has no deadline and lasts until it has.
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
}

}  // namespace test
