/*
 * Remembers what is known of each player's head and keeps uploaded pictures in a size-bounded
 * folder. A request marks a player as asked and awaited; later `saveHead`, `saveCareerSex` or
 * `delHead` changes the stored state and tells listeners through `announce`. Lookups prefer a
 * picture, then career and sex, then the default. `_pictures` lists just the files saved in this
 * run, so a file left from an earlier run is not shown until it is saved again.
 */
#include "model/core/head_plugin.h"

#include "framework/net/message.h"
#include "model/core/character_vo.h"
#include "model/core/model_paths.h"
#include "model/core/util.h"
#include "platform/engine.h"
#include "platform/io/file_system.h"
#include "platform/io/folder_bound.h"
#include "platform/render/image.h"
#include "platform/render/pictures.h"
#include "protocol/p18.pb.h"

std::string gm::headPictureOf(CareerSex who) {
    return Util::getCharacterHeadName(who.career, who.sex).value_or(DEFAULT_HEAD);
}

namespace fw {
namespace {

constexpr char FOLDER[] = "head";
constexpr char EXTENSION[] = ".img";

/// Inside the folder.
std::string nameOf(gm::Id64 userId) {
    return userId.toString() + EXTENSION;
}

/// Inside the writable folder.
std::string fileOf(gm::Id64 userId) {
    return std::string(FOLDER) + "/" + nameOf(userId);
}

// The bytes come from another player, so they are measured before anything is decoded.
bool isAcceptablePicture(std::string_view bytes) {
    if (bytes.size() > HeadPlugin::MAX_PICTURE_BYTES) return false;
    try {
        const pf::Size size = pf::measureImage(bytes);
        if (size.width > HeadPlugin::MAX_PICTURE_SIDE || size.height > HeadPlugin::MAX_PICTURE_SIDE) return false;
        // The full decode shows that the pixels can be read too, not just the size. It comes last
        // because a small file can unpack to a very large bitmap.
        return pf::decodeImage(bytes).width > 0;
    } catch (const pf::Error&) {
        return false;
    }
}

}  // namespace

// Both are defined here, where `BoundedFolder` is a complete type; the header only declares it,
// and `unique_ptr` needs the whole type to delete it.
HeadPlugin::HeadPlugin() = default;
HeadPlugin::~HeadPlugin() = default;

std::optional<HeadPlugin::Head> HeadPlugin::checkHead(gm::Id64 userId) const {
    if (_pictures.contains(userId)) return fileOf(userId);
    if (const auto known = _careers.find(userId); known != _careers.end()) return known->second;
    return std::nullopt;
}

std::string HeadPlugin::pictureOf(gm::Id64 userId) const {
    if (const auto head = checkHead(userId)) {
        const auto* who = std::get_if<gm::CareerSex>(&*head);
        return who ? gm::headPictureOf(*who) : std::get<std::string>(*head);
    }
    const gm::CharacterVO& player = gm::Util::getCharacterVO();
    return player.isMe(userId) ? gm::headPictureOf({player.career, player.sex}) : gm::DEFAULT_HEAD;
}

std::string HeadPlugin::getMyHeadTexture() const {
    return pictureOf(gm::Util::getCharacterVO().id);
}

void HeadPlugin::requestHead(gm::Id64 userId) {
    // `_asked` keeps the id for good, while `takeAnswer` takes it out of `_awaited`; one set could
    // not serve both.
    if (!_asked.insert(userId).second) return;
    _awaited.insert(userId);
    p18::cs_18006 request;
    userId.writeTo(*request.mutable_user_id());
    send(request);
}

bool HeadPlugin::saveHead(gm::Id64 userId, std::string_view bytes) {
    if (!isAcceptablePicture(bytes)) return false;
    const auto removed = folder().write(nameOf(userId), bytes);
    if (!removed) return false;
    // A new picture reuses the old file name, so the one loaded under that name must go before
    // listeners look again.
    pf::Engine::current().pictures().remove(fileOf(userId));
    _pictures.insert(userId);
    // Runs after the insert, so that `_pictures` ends up without any id whose file has just been
    // dropped to make room.
    forget(*removed);
    announce(userId);
    return true;
}

pf::BoundedFolder& HeadPlugin::folder() {
    if (!_folder) {
        _folder = std::make_unique<pf::BoundedFolder>(Runtime::current().files().writablePath(), FOLDER, EXTENSION,
                                                      MOST_FOLDER_BYTES);
    }
    return *_folder;
}

void HeadPlugin::forget(const std::vector<std::string>& removed) {
    if (removed.empty()) return;
    const std::set<std::string> names(removed.begin(), removed.end());
    // The folder reports file names, not ids, so each known id is turned into its name for the
    // comparison.
    std::erase_if(_pictures, [&](gm::Id64 userId) {
        if (!names.contains(nameOf(userId))) return false;
        pf::Engine::current().pictures().remove(fileOf(userId));
        return true;
    });
}

void HeadPlugin::saveCareerSex(gm::Id64 userId, int career, int sex) {
    _careers[userId] = {career, sex};
    announce(userId);
}

void HeadPlugin::delHead(gm::Id64 userId) {
    // The file goes even when `_pictures` lacks the id, as with one from an earlier run; listeners
    // hear of it only if a shown picture is lost.
    folder().remove(nameOf(userId));
    if (_pictures.erase(userId) > 0) announce(userId);
}

void HeadPlugin::announce(gm::Id64 userId) {
    // Set before the signal, which carries no argument: listeners read the id from here.
    updatedId = userId;
    userHead.notify();
}

}  // namespace fw
