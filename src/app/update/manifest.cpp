#include "app/update/manifest.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/error.h"
#include "platform/io/file_system.h"

namespace fw {
namespace {

constexpr size_t DIGEST_LENGTH = 32;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

/// What lies between `before` and `after`, when the text starts and ends with them.
std::optional<std::string_view> between(std::string_view text, std::string_view before, std::string_view after) {
    if (text.size() < before.size() + after.size() || !text.starts_with(before) || !text.ends_with(after)) return {};
    return text.substr(before.size(), text.size() - before.size() - after.size());
}

/// A manifest holds thousands of digests, so each of their letters is looked at once.
std::optional<std::string> asDigest(std::string_view text) {
    if (text.size() != DIGEST_LENGTH) return {};
    std::string digest(text);
    for (char& letter : digest) {
        if (letter >= 'A' && letter <= 'F') letter += 'a' - 'A';
        if ((letter < '0' || letter > '9') && (letter < 'a' || letter > 'f')) return {};
    }
    return digest;
}

void addEntry(Manifest& manifest, std::string_view line, int lineNumber) {
    constexpr std::string_view MIDDLE = R"("]=")";
    const std::string_view entry = between(line, R"(s[")", R"(")").value_or("");
    const size_t middle = entry.find(MIDDLE);
    const auto digest = middle == entry.npos ? std::nullopt : asDigest(entry.substr(middle + MIDDLE.size()));
    if (!digest) throw pf::Error(fmt::format("manifest line {} is no entry", lineNumber));
    const std::string_view path = entry.substr(0, middle);
    if (!pf::isSafeRelativePath(path)) throw pf::Error(fmt::format("manifest line {} has a refused path", lineNumber));
    // Entries come sorted, so that each goes in at the end without a search.
    manifest.insert_or_assign(manifest.end(), std::string(path), std::move(*digest));
}

}  // namespace

Manifest parseManifest(std::string_view text) {
    Manifest manifest;
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const size_t end = std::min(text.find('\n'), text.size() - 1);
        const std::string_view line = trimmed(text.substr(0, end + 1));
        text.remove_prefix(end + 1);
        if (line == "return s") return manifest;
        const bool isHeading = lineNumber <= 2 && !line.starts_with("s[");
        if (!isHeading && !line.empty()) addEntry(manifest, line, lineNumber);
    }
    // A manifest that was cut short would have every file after the cut deleted.
    throw pf::Error("the manifest has no last line");
}

std::string formatManifest(const Manifest& manifest) {
    std::string text = "-- path to MD5\nlocal s = {}\n";
    for (const auto& [path, digest] : manifest) text += fmt::format("s[\"{}\"]=\"{}\"\n", path, digest);
    return text + "return s\n";
}

std::optional<std::string> parseDigestFile(std::string_view text) {
    return asDigest(between(trimmed(text), R"(return ")", R"(")").value_or(""));
}

std::string formatDigestFile(const std::string& digest) {
    return fmt::format("return \"{}\"", digest);
}

}  // namespace fw
