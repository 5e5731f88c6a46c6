// Players' heads: the pictures that they uploaded, or else their career and sex.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "framework/binding/property.h"
#include "framework/runtime.h"
#include "protocol/id64.h"

namespace gm {

/// What picks a protagonist's head picture.
struct CareerSex {
    int career = 0;
    int sex = 0;

    bool operator==(const CareerSex&) const = default;
};

inline constexpr char DEFAULT_HEAD[] = "head_800000.png";

/// The frame of that protagonist's head; the default head when the table has none.
std::string headPictureOf(CareerSex who);

}  // namespace gm

namespace pf {
class BoundedFolder;
}

namespace fw {

/// The chat command stores the server's answers here.
class HeadPlugin : public Singleton<HeadPlugin> {
public:
    /// The file of an uploaded picture, or the career and sex of a player who has none.
    using Head = std::variant<std::string, gm::CareerSex>;

    static constexpr std::size_t MAX_PICTURE_BYTES = 64 * 1024;
    static constexpr int MAX_PICTURE_SIDE = 512;
    /// The stored pictures take at most this much room; the least recently written go first, and a file dated in
    /// the future counts as written before every picture of this run. Nothing goes through a link.
    static constexpr std::uintmax_t MOST_FOLDER_BYTES = 16 << 20;

    HeadPlugin();
    ~HeadPlugin();

    /// Absent while nothing is known.
    std::optional<Head> checkHead(gm::Id64 userId) const;
    /// The picture to show for a player now, as `setPicture` takes it. While nothing is known it is the default head,
    /// or for the player the head of their career.
    std::string pictureOf(gm::Id64 userId) const;
    std::string getMyHeadTexture() const;

    /// Asks the server, once a run for each player.
    void requestHead(gm::Id64 userId);
    /// True once for each player asked about: an answer that nobody waits for is not stored.
    bool takeAnswer(gm::Id64 userId) { return _awaited.erase(userId) > 0; }

    /// Each sets `updatedId` and announces `userHead`. A picture wins over career and sex until it is deleted.
    /// `saveHead` refuses what is no PNG or JPEG within the limits above, and then announces nothing.
    bool saveHead(gm::Id64 userId, std::string_view bytes);
    void saveCareerSex(gm::Id64 userId, int career, int sex);
    void delHead(gm::Id64 userId);

    gm::Id64 updatedId;
    Signal<> userHead;
    /// The chat command announces it when the server has taken the player's own picture.
    Signal<> myHead;

private:
    void announce(gm::Id64 userId);
    /// Made at first use, in the writable folder of the time.
    pf::BoundedFolder& folder();
    /// Forgets the pictures of the files that left the folder.
    void forget(const std::vector<std::string>& removed);

    std::unique_ptr<pf::BoundedFolder> _folder;

    std::set<gm::Id64> _asked;
    std::set<gm::Id64> _awaited;
    std::set<gm::Id64> _pictures;
    std::map<gm::Id64, gm::CareerSex> _careers;
};

}  // namespace fw
