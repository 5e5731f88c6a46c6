// MD5, by which the resource server names the contents of its files.
#pragma once

#include <string>
#include <string_view>

namespace pf {

/// 32 lowercase hexadecimal characters.
std::string md5(std::string_view bytes);

}  // namespace pf
