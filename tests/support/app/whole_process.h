// What benchmarks of whole processes share: the CPU time of every thread, programs started by exec and timed, the
// resident size, and the practice server as a process of its own, whose work is not counted with the client's.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace test {

/// CPU time of this whole process, every thread's (the GL driver's too), and real time, from its making on.
class CostMeter {
public:
    CostMeter();

    double cpuMs() const;
    double wallMs() const;

private:
    double _cpuAtStart;
    std::chrono::steady_clock::time_point _wallAtStart;
};

/// This process's CPU time so far, all threads, in milliseconds.
double processCpuMs();
/// This process's resident size, in MiB.
double residentMib();

/// The middle value; the mean of the two middle ones for an even count. 0 for none.
double median(std::vector<double> values);

struct ProgramRun {
    double wallMs = 0;       ///< Until it ended.
    double firstLineMs = 0;  ///< Until the first line of its output came, or until it ended without one.
    std::string output;      ///< What it wrote to its standard output.
    bool succeeded = false;
};

/// Starts a program by exec, with these "NAME=value" settings added to this process's environment, waits for its end
/// and times it. Its errors go nowhere.
ProgramRun runProgram(const std::vector<std::string>& words, const std::vector<std::string>& settings = {});

/// A program of the build, beside this one.
std::string programBeside(const std::string& name);

/// The practice server as a process of its own, on a free port of the loopback.
class ServerProcess {
public:
    /// `options` as the program takes them, such as {"--crowd", "50"}.
    explicit ServerProcess(const std::vector<std::string>& options = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;

    /// "HOST:PORT".
    const std::string& address() const { return _address; }

private:
    pid_t _pid = 0;
    std::string _address;
};

}  // namespace test
