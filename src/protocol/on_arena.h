// Messages that are built from many parts, or kept long, made on an arena of their own.
#pragma once

#include <google/protobuf/arena.h>

#include <memory>

namespace gm::Protocol {

/// An empty message whose parts share the few large blocks of its own arena, all freed at once with it. Made on the
/// heap, a battle's log or set-up is hundreds to thousands of small blocks among everything else.
template <class Message>
std::shared_ptr<Message> makeOnArena() {
    auto arena = std::make_shared<google::protobuf::Arena>();
    auto* message = google::protobuf::Arena::CreateMessage<Message>(arena.get());
    return {std::move(arena), message};
}

}  // namespace gm::Protocol
