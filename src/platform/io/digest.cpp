#include "platform/io/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <cstdio>
#include <memory>

#include "platform/base/error.h"

namespace pf {
namespace {

std::string hex(const unsigned char* digest, unsigned size) {
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

}  // namespace

std::string md5(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr)) throw Error("MD5 is not available");
    return hex(digest, size);
}

std::optional<std::string> md5OfFile(const std::string& path) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!file) return std::nullopt;
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr)) throw Error("MD5 is not available");
    char block[65536];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
        EVP_DigestUpdate(context.get(), block, count);
    }
    if (std::ferror(file.get())) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_DigestFinal_ex(context.get(), digest, &size);
    return hex(digest, size);
}

}  // namespace pf
