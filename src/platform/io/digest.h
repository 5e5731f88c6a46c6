// MD5, by which the resource server names the contents of its files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pf {

/// 32 lowercase hexadecimal characters.
std::string md5(std::string_view bytes);
/// The same of a file at a full path, read a block at a time; nothing when it cannot be read.
std::optional<std::string> md5OfFile(const std::string& path);

}  // namespace pf
