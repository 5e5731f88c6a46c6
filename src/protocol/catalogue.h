// Finds messages by id at run time, for diagnostics, the practice server and fuzzing. Game code names types instead.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace gm::Catalogue {

enum class Direction { ToServer, ToClient };

/// "cs_14003" or "sc_14003", whether or not such a message is declared.
std::string nameOf(Direction direction, int id);

bool contains(Direction direction, int id);

/// A fresh, empty message; null when the id has none in that direction.
std::unique_ptr<google::protobuf::Message> create(Direction direction, int id);

/// Nothing for a record, or for a message of the other direction.
std::optional<int> idOf(Direction direction, const google::protobuf::Message& message);

/// Every declared id, ascending.
std::vector<int> ids(Direction direction);

}  // namespace gm::Catalogue
