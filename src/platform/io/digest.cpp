#include "platform/io/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/base/error.h"

namespace pf {

std::string md5(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr)) throw Error("MD5 is not available");
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

}  // namespace pf
