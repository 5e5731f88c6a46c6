/*
 * Records voice messages through the Android shell, stores them in hashed bucket folders per
 * server, and plays them back for a given time. The storage path arrives by callback after
 * `initStoragePath`; until then, and outside Android, files belong in the writable folder.
 * `recordFilePath` turns a name into its path and refuses unfit names. Recording and playback
 * share the mutes, so a change of either flag must be followed by `updateMutes`. Before a voice is
 * written, `createSpeechFolder` must have made its bucket folder.
 */
#include "model/core/speech_plugin.h"

#include <utility>

#include <fmt/core.h>

#include <filesystem>

#include "framework/util/math.h"
#include "model/core/audio_manager.h"
#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "platform/io/file_system.h"
#include "platform/io/folder_bound.h"
#include "platform/io/own_folders.h"
#include "platform/shell/shell.h"

namespace fw {
namespace {

using gm::Common::AudioManager;
using ShellCallback = pf::PhoneShell::Callback;

constexpr char SPEECH_CLASS[] = "com/vexa/union/speech/SpeechMain";
constexpr int BUCKETS = 500;

pf::PhoneShell& phone() {
    return *Runtime::current().shell().phone;
}

// The shift wraps at 32 bits and the sum does not: stored files depend on exactly this.
std::int64_t bucketOf(std::string_view name) {
    // For "abc" the hash runs 5381, 177670, 5863208, 193485963, which gives bucket 463. The next
    // shift would pass 32 bits, so the hash of a longer name can turn negative.
    std::int64_t hash = 5381;
    for (const unsigned char byte : name) {
        const auto shifted = static_cast<std::int32_t>(static_cast<std::uint32_t>(hash) << 5);
        hash += std::int64_t{shifted} + byte;
    }
    // The remainder of a negative hash is negative, so it is moved up into 0 to 499: -7 becomes
    // 493.
    return (hash % BUCKETS + BUCKETS) % BUCKETS;
}

int secondsSince(std::int64_t start) {
    return static_cast<int>(gm::Util::getDeviceTime() - start);
}

}  // namespace

// Defined here because the `unique_ptr` in `_voiceFolders` needs the complete `BoundedFolder`,
// which the header only declares.
SpeechPlugin::SpeechPlugin() = default;
SpeechPlugin::~SpeechPlugin() = default;

SpeechPlugin::HashedName SpeechPlugin::convertToHashFileName(const std::string& fileName) {
    const std::string folder = fmt::format("Server{}/{}/", gm::Util::getCharacterVO().serverId, bucketOf(fileName));
    return {folder + fileName, folder};
}

void SpeechPlugin::initStoragePath() {
    if (!phone().inAndroid()) return;
    const ShellCallback initPathCallBack = _scope.makeHandle([this](const std::string& folder) {
        _storagePath = folder;
        // The audio engine plays only what lies on a search path.
        if (!folder.empty()) Runtime::current().files().addSearchPath(folder);
    });
    phone().callStaticMethod(SPEECH_CLASS, "initStoragePath", {initPathCallBack});
}

void SpeechPlugin::startRecord(RecordCallback onResult, const std::string& fileName,
                               std::function<void(int)> onVolume) {
    if (!phone().inAndroid() || !recordFilePath(fileName)) return;
    if (!onVolume) onVolume = [this](int level) { inputLevel.notify(level); };
    // Zero stands for a length not yet measured: `stopRecord` sets it, and the result callback
    // measures only if it is still zero, as after a stop within the first second.
    _recordTime = 0;
    _startRecordTime = gm::Util::getDeviceTime();
    recording = true;
    updateMutes();

    const ShellCallback result = _scope.makeHandle([this, onResult = std::move(onResult)](const std::string& text) {
        if (_recordTime == 0) _recordTime = secondsSince(_startRecordTime);
        if (onResult) onResult(text, _recordTime);
    });
    const ShellCallback volume = _scope.makeHandle(
        [onVolume = std::move(onVolume)](const std::string& level) { onVolume(toInt(toNumber(level).value_or(0))); });
    phone().callStaticMethod(SPEECH_CLASS, "startRecord",
                             {result, volume, convertToHashFileName(fileName).relativePath});
}

void SpeechPlugin::stopRecord() {
    if (!phone().inAndroid()) return;
    // Taken before the shell is told, so the wait for the recognised text does not count towards
    // the length.
    _recordTime = secondsSince(_startRecordTime);
    endRecord("stopRecord");
}

void SpeechPlugin::cancelRecord() {
    if (phone().inAndroid()) endRecord("cancelRecord");
}

void SpeechPlugin::endRecord(const std::string& shellMethod) {
    phone().callStaticMethod(SPEECH_CLASS, shellMethod);
    // Must change before `updateMutes`, which reads it.
    recording = false;
    updateMutes();
}

void SpeechPlugin::startTalk(const std::string& fileName, double recordTime, Callback onComplete) {
    if (!phone().inAndroid()) return;
    // Written as a negation so that NaN is refused too. The callback then runs within this call,
    // whereas after a playback it goes through the scope.
    if (!(recordTime > 0) || !recordFilePath(fileName)) {
        if (onComplete) onComplete();
        return;
    }
    // Must come before `_finishCb` is replaced, or the callback of the earlier playback would be
    // lost.
    finishPlayback();
    _playing = true;
    updateMutes();
    _finishCb = std::move(onComplete);  // may be empty: a playback nobody waits for is no fault, so no stack is printed
    // The given length ends the playback, not the end of the sound.
    _playTimer = _scope.after(recordTime, [this] {
        finishPlayback();
        updateMutes();
    });
    _currPlayRecordID =
        AudioManager::getInstance().playEffectWithName(convertToHashFileName(fileName).relativePath, false);
}

// Swapping the sound id and the callback for empty ones makes each take effect once, so a call
// with nothing playing is harmless. The mutes are left to the callers, since `startTalk` goes
// straight on to the next playback.
void SpeechPlugin::finishPlayback() {
    _playTimer.remove();
    _playing = false;
    if (const auto voice = std::exchange(_currPlayRecordID, {})) AudioManager::getInstance().stopEffect(*voice);
    if (_finishCb) _scope.after(0, std::exchange(_finishCb, {}));
}

void SpeechPlugin::updateMutes() {
    AudioManager& audio = AudioManager::getInstance();
    // A recording mutes just the music; `forceDisable` is for playback alone.
    audio.setMusicMuted(_playing || recording());
    audio.forceDisable = _playing;
}

std::optional<std::string> SpeechPlugin::recordFilePath(const std::string& fileName) const {
    const std::string relativePath = convertToHashFileName(fileName).relativePath;
    if (fileName.find('/') != std::string::npos || !pf::isSafeRelativePath(relativePath)) return std::nullopt;
    return storageFolder() + relativePath + EXTEND;
}

std::optional<std::string> SpeechPlugin::getRecordFileBinary(const std::string& fileName) const {
    const auto file = recordFilePath(fileName);
    return file ? pf::readFile(*file) : std::nullopt;
}

std::optional<std::string> SpeechPlugin::pathToWrite(const std::string& fileName) const {
    const auto file = recordFilePath(fileName);
    const std::string& folder = storageFolder();
    // The link check gets only the part below the storage folder, so the prefix that
    // `recordFilePath` put on is cut off again.
    if (!file || pf::passesThroughLink(folder, file->substr(folder.size()))) return std::nullopt;
    return file;
}

const std::string& SpeechPlugin::storageFolder() const {
    return _storagePath.empty() ? Runtime::current().files().writablePath() : _storagePath;
}

bool SpeechPlugin::writeRecordFileBinary(const std::string& fileName, std::string_view bytes) {
    const auto file = recordFilePath(fileName);
    std::error_code ignored;
    // A missing bucket folder counts as a failed write, which the player sees as the toast.
    if (file && std::filesystem::is_directory(std::filesystem::path(*file).parent_path(), ignored)) {
        // The bucket folder's parent holds every voice of this server.
        const std::string inStorage = convertToHashFileName(fileName).relativePath + EXTEND;
        // Splits at the first slash: "Server1002/463/abc.amr" becomes the folder "Server1002" and
        // the path "463/abc.amr" inside it.
        const size_t server = inStorage.find('/');
        if (serverFolder(inStorage.substr(0, server)).write(inStorage.substr(server + 1), bytes)) return true;
    }
    gm::prompts().toast("设备暂不支持语音功能~");
    return false;
}

pf::BoundedFolder& SpeechPlugin::serverFolder(const std::string& server) {
    // The key includes the storage folder, so a change of `_storagePath` leads to a new
    // `BoundedFolder` for the new place.
    auto& folder = _voiceFolders[storageFolder() + server];
    if (!folder) folder = std::make_unique<pf::BoundedFolder>(storageFolder(), server, EXTEND, MOST_VOICE_BYTES);
    return *folder;
}

bool SpeechPlugin::isRecordFileExist(const std::string& fileName) const {
    const auto file = recordFilePath(fileName);
    return file && pf::opensForReading(*file);
}

void SpeechPlugin::createSpeechFolder(const std::string& fileName) const {
    std::error_code shownByTheWrite;
    if (const auto file = pathToWrite(fileName)) {
        std::filesystem::create_directories(std::filesystem::path(*file).parent_path(), shownByTheWrite);
    }
}

void SpeechPlugin::cacheCallback(const std::string& fileName, Callback callback) {
    // A second callback for the same file on the same server replaces the first.
    _cacheCbList[convertToHashFileName(fileName).relativePath] = std::move(callback);
}

SpeechPlugin::Callback SpeechPlugin::getCacheCallback(const std::string& fileName) {
    auto entry = _cacheCbList.extract(convertToHashFileName(fileName).relativePath);
    return entry ? std::move(entry.mapped()) : Callback();
}

}  // namespace fw
