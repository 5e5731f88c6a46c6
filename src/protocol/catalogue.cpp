/*
 * Turns a message id and a direction into a protobuf type, and back, by working on message names.
 * An id picks its group by its thousands, the group's sample message leads to the descriptor of
 * the file that declares it, and the name built from direction and id is looked up there. Creating
 * and testing share that one search, while listing walks the same group table and reads the ids
 * back out of the names. A new group is reachable only once it has an entry in that table.
 */
#include "protocol/catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "protocol/p10.pb.h"
#include "protocol/p11.pb.h"
#include "protocol/p12.pb.h"
#include "protocol/p13.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p15.pb.h"
#include "protocol/p16.pb.h"
#include "protocol/p17.pb.h"
#include "protocol/p18.pb.h"
#include "protocol/p19.pb.h"
#include "protocol/p21.pb.h"
#include "protocol/p22.pb.h"
#include "protocol/p23.pb.h"
#include "protocol/p24.pb.h"
#include "protocol/p25.pb.h"
#include "protocol/p26.pb.h"
#include "protocol/p27.pb.h"
#include "protocol/p28.pb.h"
#include "protocol/p29.pb.h"
#include "protocol/p30.pb.h"
#include "protocol/p31.pb.h"
#include "protocol/p32.pb.h"
#include "protocol/p33.pb.h"
#include "protocol/p34.pb.h"
#include "protocol/p35.pb.h"
#include "protocol/p36.pb.h"
#include "protocol/p37.pb.h"
#include "protocol/p38.pb.h"
#include "protocol/p39.pb.h"
#include "protocol/p40.pb.h"
#include "protocol/p41.pb.h"
#include "protocol/p43.pb.h"

namespace gm::Catalogue {
namespace {

using google::protobuf::Descriptor;

/// Naming one message of each group also keeps the linker from dropping the group.
struct Group {
    // The thousands of the group's ids, kept apart from the namespace because the two can differ:
    // 12006 is declared in p20 and 38000 in p28.
    int number;
    const Descriptor* (*anyMessage)();
};

constexpr std::array GROUPS{
    Group{10, &p10::cs_10001::descriptor}, Group{11, &p11::cs_11001::descriptor}, Group{12, &p20::cs_12006::descriptor},
    Group{13, &p13::cs_13002::descriptor}, Group{14, &p14::cs_14000::descriptor}, Group{15, &p15::cs_15001::descriptor},
    Group{16, &p16::cs_16001::descriptor}, Group{17, &p17::cs_17001::descriptor}, Group{18, &p18::cs_18000::descriptor},
    Group{19, &p19::cs_19000::descriptor}, Group{21, &p21::cs_21001::descriptor}, Group{22, &p22::cs_22000::descriptor},
    Group{23, &p23::cs_23001::descriptor}, Group{24, &p24::cs_24001::descriptor}, Group{25, &p25::cs_25000::descriptor},
    Group{26, &p26::cs_26001::descriptor}, Group{27, &p27::cs_27000::descriptor}, Group{28, &p28::cs_28000::descriptor},
    Group{29, &p29::cs_29000::descriptor}, Group{30, &p30::cs_30005::descriptor}, Group{31, &p31::cs_31000::descriptor},
    Group{32, &p32::cs_32000::descriptor}, Group{33, &p33::cs_33000::descriptor}, Group{34, &p34::cs_34000::descriptor},
    Group{35, &p35::cs_35000::descriptor}, Group{36, &p36::cs_36000::descriptor}, Group{37, &p37::cs_37000::descriptor},
    Group{38, &p28::cs_38000::descriptor}, Group{39, &p39::cs_39000::descriptor}, Group{40, &p40::cs_40001::descriptor},
    Group{41, &p41::cs_41000::descriptor}, Group{43, &p43::cs_43000::descriptor},
};

constexpr int IDS_PER_GROUP = 1000;

std::string prefixOf(Direction direction) {
    return direction == Direction::ToServer ? "cs_" : "sc_";
}

// The inverse of nameOf(): "cs_14003" gives 14003 for ToServer and nothing for ToClient. The
// prefix is tested first, so that parsing starts inside the name; it then fails if no digit
// follows or the number does not fit an int.
std::optional<int> idInName(const std::string& name, Direction direction) {
    const std::string prefix = prefixOf(direction);
    int id = 0;
    if (!name.starts_with(prefix) ||
        std::from_chars(name.data() + prefix.size(), name.data() + name.size(), id).ec != std::errc{}) {
        return std::nullopt;
    }
    return id;
}

const Descriptor* find(Direction direction, int id) {
    for (const Group& group : GROUPS) {
        // 14003 / 1000 is 14, so just that group's file is searched. An id whose group has no
        // entry, such as 42000, ends at the null below.
        if (group.number == id / IDS_PER_GROUP) {
            return group.anyMessage()->file()->FindMessageTypeByName(nameOf(direction, id));
        }
    }
    return nullptr;
}

}  // namespace

std::string nameOf(Direction direction, int id) {
    return prefixOf(direction) + std::to_string(id);
}

bool contains(Direction direction, int id) {
    return find(direction, id) != nullptr;
}

std::unique_ptr<google::protobuf::Message> create(Direction direction, int id) {
    const Descriptor* type = find(direction, id);
    if (!type) {
        return nullptr;
    }
    // The factory keeps the prototype, and New() makes an empty message of the same type that the
    // caller owns. The generated factory can serve these descriptors because they come from
    // compiled-in messages.
    return std::unique_ptr<google::protobuf::Message>(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

std::optional<int> idOf(Direction direction, const google::protobuf::Message& message) {
    return idInName(message.GetDescriptor()->name(), direction);
}

std::vector<int> ids(Direction direction) {
    std::vector<int> result;
    for (const Group& group : GROUPS) {
        const auto* file = group.anyMessage()->file();
        // Walks the top-level messages only; names that do not parse for this direction are passed
        // over.
        for (int index = 0; index < file->message_type_count(); ++index) {
            if (const auto id = idInName(file->message_type(index)->name(), direction)) {
                result.push_back(*id);
            }
        }
    }
    // A file lists its messages in the order of declaration, which need not be that of their ids.
    std::sort(result.begin(), result.end());
    return result;
}

}  // namespace gm::Catalogue
