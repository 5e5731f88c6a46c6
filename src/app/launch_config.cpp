/*
 * Reads both JSON files through one helper, which turns a JSON fault into an Error that starts
 * with the file's name, and works out the writable folder from the environment.
 */
#include "app/launch_config.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/base/error.h"
#include "platform/io/file_system.h"
#include "platform/io/first_sound.h"

namespace gm {
namespace {

using nlohmann::json;

template <class Read>
auto readJson(const pf::FileSystem& files, const std::string& name, Read read) {
    return pf::loadFirstSound(files, name, [&](const std::string& path) {
        try {
            // Picking out the fields happens inside the try as well, so a missing key or a wrong
            // type is reported just like broken syntax.
            return read(json::parse(pf::readWhole(path)));
        } catch (const json::exception& fault) {
            throw pf::Error(name + ": " + fault.what());
        }
    });
}

SelectedServer serverOf(const json& entry) {
    // The id is a number in the file and text from here on. Only the state may be missing, and
    // then counts as 1.
    return {.id = std::to_string(entry.at("id").get<int>()),
            .name = entry.at("name"),
            .host = entry.at("host"),
            .port = entry.at("port"),
            .state = entry.value("state", 1)};
}

}  // namespace

std::string readResourceUrl(const pf::FileSystem& files) {
    return readJson(files, RESOURCE_URL_FILE, [](const json& file) { return file.at("url").get<std::string>(); });
}

std::vector<SelectedServer> readServerList(const pf::FileSystem& files) {
    return readJson(files, SERVER_LIST_FILE, [](const json& file) {
        std::vector<SelectedServer> servers;
        for (const json& entry : file) servers.push_back(serverOf(entry));
        // LoginView takes the front of this list without checking it.
        if (servers.empty()) throw pf::Error(std::string(SERVER_LIST_FILE) + " lists no server");
        return servers;
    });
}

std::string defaultWritableFolder() {
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/player the result is
    // /home/player/.local/share/starmist.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/starmist";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/starmist";
}

}  // namespace gm
