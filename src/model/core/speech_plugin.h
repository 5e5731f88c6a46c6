// Voice messages: recording through the Android shell, the layout of the voice files, and timed playback.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/runtime.h"
#include "framework/scope.h"

namespace pf {
class BoundedFolder;
enum class SoundId : int;
}  // namespace pf

namespace fw {

/// `fileName` is always a message name. Recording and playing do nothing outside Android.
class SpeechPlugin : public Singleton<SpeechPlugin> {
public:
    using Callback = std::function<void()>;
    /// Gets the recognised text and the length in whole seconds.
    using RecordCallback = std::function<void(const std::string& text, int seconds)>;

    static constexpr char EXTEND[] = ".amr";
    /// The stored voices of one server take at most this much room; the least recently written go first.
    static constexpr std::uintmax_t MOST_VOICE_BYTES = 16 << 20;

    SpeechPlugin();
    ~SpeechPlugin();

    struct HashedName {
        std::string relativePath;  ///< "Server1002/463/abc"
        std::string bucketFolder;  ///< "Server1002/463/"
    };
    static HashedName convertToHashFileName(const std::string& fileName);

    /// Ends in a slash. While it is empty, the files lie in the game's writable folder rather than wherever the program
    /// was started.
    const std::string& storagePath() const { return _storagePath; }
    void initStoragePath();

    /// Without `onVolume` the input level goes to `inputLevel`.
    void startRecord(RecordCallback onResult, const std::string& fileName, std::function<void(int)> onVolume = {});
    void stopRecord();
    void cancelRecord();
    /// The chat's record overlay follows these two: it shows while `recording` is true.
    Property<bool> recording;
    Signal<int> inputLevel;

    /// Plays for `recordTime` seconds, with music and battle sounds muted. Ends the playback before it.
    void startTalk(const std::string& fileName, double recordTime, Callback onComplete = {});
    bool isTalking() const { return _playing; }

    std::optional<std::string> getRecordFileBinary(const std::string& fileName) const;
    /// Tells the player when it fails. Makes no folder, and keeps the voices of the server within their room.
    bool writeRecordFileBinary(const std::string& fileName, std::string_view bytes);
    bool isRecordFileExist(const std::string& fileName) const;
    /// Where the voice of that name is stored; nothing for a name that would leave its bucket folder.
    std::optional<std::string> recordFilePath(const std::string& fileName) const;
    void createSpeechFolder(const std::string& fileName) const;

    /// Keeps a playback's callback while its file is fetched. Taking it forgets it; it is empty when there is none.
    void cacheCallback(const std::string& fileName, Callback callback);
    Callback getCacheCallback(const std::string& fileName);

private:
    const std::string& storageFolder() const;
    /// The folder of every voice of one server, in the storage folder of the time.
    pf::BoundedFolder& serverFolder(const std::string& server);
    /// `recordFilePath`, but nothing when the way there passes through a link: a voice is written only inside.
    std::optional<std::string> pathToWrite(const std::string& fileName) const;
    void endRecord(const std::string& shellMethod);
    void finishPlayback();
    void updateMutes();

    std::string _storagePath;
    /// By the full path of each server's folder.
    std::map<std::string, std::unique_ptr<pf::BoundedFolder>> _voiceFolders;
    std::map<std::string, Callback> _cacheCbList;
    std::int64_t _startRecordTime = 0;
    int _recordTime = 0;
    bool _playing = false;
    std::optional<pf::SoundId> _currPlayRecordID;
    Callback _finishCb;
    Scope _scope;
    Timer _playTimer;
};

}  // namespace fw
