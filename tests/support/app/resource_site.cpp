/*
 * Runs a Python web server as a child process and steers it through files in a temporary folder.
 * Files gather in `pack/`, `publish()` turns them into the served `site/`, and `lie()` extends a
 * JSON file whose path the server got at its start.
 */
#include "support/app/resource_site.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "platform/base/error.h"

namespace test {

pid_t startProgram(std::vector<std::string> words, int output, int input) {
    std::vector<char*> arguments;
    // The pointers lead into `words`, which must stay unchanged until exec. The list is built
    // before the fork, as the child of a threaded process should not allocate memory.
    for (auto& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const pid_t child = fork();
    if (child != 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    if (input >= 0) dup2(input, STDIN_FILENO);
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Reached only when exec fails. `_exit` skips the exit handlers and buffered output that the
    // child copied from its parent.
    _exit(127);
}

namespace {

pid_t startPython(std::vector<std::string> words, int output) {
    // Unbuffered output lets the banner through the pipe at once.
    words.insert(words.begin(), {"python3", "-u"});
    return startProgram(std::move(words), output);
}

}  // namespace

ResourceSite::ResourceSite() {
    int ends[2];
    if (pipe(ends) != 0) throw pf::Error("no pipe");
    pf::writeFileAtomically(liesFile(), "{}");
    const std::string program = pf::executableFolder() + "../../../tests/support/app/lying_web_server.py";
    _server = startPython({program, folder(), liesFile()}, ends[1]);
    // Without this the read below would never meet an end if the server died before its banner.
    close(ends[1]);
    std::FILE* banner = fdopen(ends[0], "r");
    int port = 0;
    const bool started = std::fscanf(banner, "Serving HTTP on %*s port %d%*[^\n]", &port) == 1 && std::fgetc(banner);
    std::fclose(banner);
    if (!started) throw pf::Error("the web server did not start");
    _url = "http://127.0.0.1:" + std::to_string(port) + "/";
}

ResourceSite::~ResourceSite() {
    kill(_server, SIGKILL);
    waitpid(_server, nullptr, 0);
}

void ResourceSite::lie(const std::string& name, std::optional<std::uint64_t> claims, std::uint64_t sends) const {
    std::string lies = pf::readFile(liesFile()).value_or("{}");
    // Cuts the closing brace and appends an entry: "{}" becomes {"a": {"claims": 5, "sends": 9}}.
    // The name goes in unescaped, so it must hold no quote or backslash. Lying again about a name
    // adds a second entry beside the first.
    lies.pop_back();
    const std::string length = claims ? fmt::format("\"claims\": {}, ", *claims) : "";
    lies += fmt::format("{}\"{}\": {{{}\"sends\": {}}}}}", lies.size() > 1 ? ", " : "", name, length, sends);
    pf::writeFileAtomically(liesFile(), lies);
}

int ResourceSite::mostAtOnce() const {
    return std::stoi(pf::readFile(liesFile() + ".most").value_or("0"));
}

void ResourceSite::put(const std::string& name, const std::string& bytes) const {
    pf::writeFileAtomically(_root.path() + "pack/" + name, bytes);
}

void ResourceSite::putZeros(const std::string& name, std::uint64_t bytes) const {
    put(name, "");
    // Growing the emptied file leaves a hole that reads as zeros.
    std::filesystem::resize_file(_root.path() + "pack/" + name, bytes);
}

void ResourceSite::drop(const std::string& name) const {
    std::remove((_root.path() + "pack/" + name).c_str());
}

void ResourceSite::putFolder(const std::string& folder) const {
    std::filesystem::copy(folder, _root.path() + "pack",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

void ResourceSite::publish() const {
    const std::string program = pf::executableFolder() + "../../../tools/publish";
    int status = 0;
    // The tool's standard output goes to this process's error stream, where a failed run can be
    // read.
    waitpid(startPython({program, _root.path() + "pack", folder()}, STDERR_FILENO), &status, 0);
    if (status != 0) throw pf::Error("publishing failed");
}

}  // namespace test
