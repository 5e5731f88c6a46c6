#include "framework/cache_manager.h"

#include <fmt/core.h>

#include "framework/util/math.h"
#include "platform/base/log.h"
#include "platform/io/file_system.h"
#include "platform/io/own_folders.h"

namespace fw {

namespace {

/// Nothing, and a report, for a key that is not a plain file name.
std::optional<std::string> fileOf(std::string_view key) {
    if (key == "." || key.find('/') != std::string_view::npos || !pf::isSafeRelativePath(key)) {
        report("fw.CacheManager: a key must be a plain file name");
        return std::nullopt;
    }
    return "cachelog/" + std::string(key);
}

/// A link on the way would lead a write or a delete outside the writable folder.
bool throughLink(const std::string& file) {
    return pf::passesThroughLink(Runtime::current().files().writablePath(), file);
}

}  // namespace

CacheManager::Value::Value(double value) : text(numberToText(value)) {}

bool CacheManager::hasPlayer(std::string_view operation) const {
    if (_playerPrefix.empty())
        pf::log("CacheManager", fmt::format("【警告】为登陆前禁止使用 cacheManager:{} ", operation));
    return !_playerPrefix.empty();
}

std::optional<std::string> CacheManager::getData(std::string_view key) const {
    return hasPlayer("getData") ? getNoIdData(_playerPrefix + std::string(key)) : std::nullopt;
}

void CacheManager::setData(std::string_view key, const Value& value) {
    if (hasPlayer("setData")) setNoIdData(_playerPrefix + std::string(key), value);
}

void CacheManager::delData(std::string_view key) {
    if (hasPlayer("delData")) delNoIdData(_playerPrefix + std::string(key));
}

std::optional<std::string> CacheManager::getNoIdData(std::string_view key) const {
    const auto file = fileOf(key);
    return file ? Runtime::current().files().readWritten(*file) : std::nullopt;
}

void CacheManager::setNoIdData(std::string_view key, const Value& value) {
    const auto file = fileOf(key);
    if (!file) return;
    // Written whole to a draft and then put in place, so a failed write keeps the value stored before.
    if (throughLink(*file) || !Runtime::current().files().write(*file, value.text)) {
        report("不应该出现的错误，无法写入缓存文件");
    }
}

void CacheManager::delNoIdData(std::string_view key) {
    const auto file = fileOf(key);
    if (file && !throughLink(*file)) Runtime::current().files().remove(*file);
}

}  // namespace fw
