// Brings a pack folder up to date with the content folder, making only what has changed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct PackReport {
    int made = 0;
    std::vector<std::string> faults;
};

/// `toolVersion` stands for the builder itself: when it changes, everything is made again.
PackReport buildPack(const std::filesystem::path& content, const std::filesystem::path& out, std::uint64_t toolVersion);

std::string readBytes(const std::filesystem::path& file);
/// Replaces the file in one step, so that a running game never reads half of it.
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace art
