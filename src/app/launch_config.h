// What the client is told before it starts: where its servers are. Both files lie on the search path.
#pragma once

#include <string>
#include <vector>

#include "model/core/character_vo.h"

namespace pf {
class FileSystem;
}

namespace gm {

/// The distribution platform that iOS builds sign in with. The frame time is `pf::FRAME_SECONDS`; a guide switch is
/// left out, since nothing would read it.
inline constexpr int IOS_PLAT_ID = 1;

inline constexpr char RESOURCE_URL_FILE[] = "src/resourceurlconf.json";
inline constexpr char SERVER_LIST_FILE[] = "src/serverlist.json";

/// The resource server's address; empty means that there is none. Throws an Error that names a malformed file.
std::string readResourceUrl(const pf::FileSystem& files);
/// At least one server. Throws an Error that names a malformed file.
std::vector<SelectedServer> readServerList(const pf::FileSystem& files);

/// The desktop's writable folder, in the user's data directory.
std::string defaultWritableFolder();

}  // namespace gm
