// Guards for the folders that the client keeps in its writable folder: a link on the way, or something of the wrong
// kind where a folder of its own should be, is met as a damaged disk or a hostile update leaves it.
#pragma once

#include <string>
#include <string_view>

namespace pf {

/// Whether the name, joined part by part to the folder, meets a link on the way, which could lead a write or a delete
/// outside the folder, or bring in a file from outside. A name that does not exist yet meets none.
bool passesThroughLink(const std::string& folder, std::string_view name);

/// Makes the folder of that name inside `folder`, one that the client owns. Whatever stands on the way that is no
/// folder is removed: a file, or a link, of which only the link goes. A folder on the way that the client may not
/// enter is opened to it again; `folder` itself is made when missing. False when the folder still cannot be made.
bool makeOwnFolder(const std::string& folder, std::string_view name);

}  // namespace pf
