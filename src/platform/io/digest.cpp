/*
 * Computes MD5 digests of bytes in memory or of a file, as text. Both functions first make sure
 * that the library is loaded, on which the later steps depend. Memory is digested in one call, a
 * file through a context that is fed block by block, so a large file takes no more memory than a
 * small one.
 */
#include "platform/io/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <cstdio>
#include <memory>

#include "platform/base/error.h"
#include "platform/base/shared_library.h"

namespace pf {
namespace {

/// The cryptography library's functions, loaded with the first digest rather than at launch: a launch with nothing
/// to update takes none.
struct CryptoLibrary {
    // Declared first because the initialisers below use it.
    SharedLibrary library{"libcrypto.so.3"};
#define CRYPTO_FUNCTION(name) decltype(::name)* name = library.function<decltype(::name)>(#name)
    CRYPTO_FUNCTION(EVP_md5);
    CRYPTO_FUNCTION(EVP_Digest);
    CRYPTO_FUNCTION(EVP_MD_CTX_new);
    CRYPTO_FUNCTION(EVP_MD_CTX_free);
    CRYPTO_FUNCTION(EVP_DigestInit_ex);
    CRYPTO_FUNCTION(EVP_DigestUpdate);
    CRYPTO_FUNCTION(EVP_DigestFinal_ex);
#undef CRYPTO_FUNCTION
};

/// Opened once, then kept for the run; a library that failed to open is tried again by the next digest.
const CryptoLibrary& cryptoLibrary() {
    static const CryptoLibrary library;
    return library;
}

std::string hex(const unsigned char* digest, unsigned size) {
    // Two digits per byte, with a leading zero: 0x0a gives "0a", so the 16 bytes of an MD5 make 32
    // characters.
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

}  // namespace

std::string md5(std::string_view bytes) {
    const CryptoLibrary& crypto = cryptoLibrary();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!crypto.EVP_Digest(bytes.data(), bytes.size(), digest, &size, crypto.EVP_md5(), nullptr)) {
        throw Error("MD5 is not available");
    }
    return hex(digest, size);
}

std::optional<std::string> md5OfFile(const std::string& path) {
    const CryptoLibrary& crypto = cryptoLibrary();
    // Both handles close themselves on every way out, thrown errors included; a null one is left
    // alone.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(crypto.EVP_MD_CTX_new(),
                                                                          crypto.EVP_MD_CTX_free);
    if (!file) return std::nullopt;
    if (!context || !crypto.EVP_DigestInit_ex(context.get(), crypto.EVP_md5(), nullptr)) {
        throw Error("MD5 is not available");
    }
    char block[65536];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
        crypto.EVP_DigestUpdate(context.get(), block, count);
    }
    // `fread` gives 0 at the end and on an error alike, so a half-read file would otherwise get a
    // digest.
    if (std::ferror(file.get())) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    crypto.EVP_DigestFinal_ex(context.get(), digest, &size);
    return hex(digest, size);
}

}  // namespace pf
