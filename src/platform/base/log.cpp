#include "platform/base/log.h"

#include <cstdio>

namespace pf {

void log(std::string_view tag, std::string_view message) {
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(message.size()),
                 message.data());
}

}  // namespace pf
