#include "platform/nodes/tree_pictures.h"

#include "platform/engine.h"
#include "platform/nodes/sprite.h"
#include "platform/render/texture.h"

namespace pf {
namespace {

bool decodeAheadIn(const Node& node) {
    bool ready = true;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
        sprite && sprite->frame() && sprite->frame()->texture) {
        ready = sprite->frame()->texture->decodeAhead();
    }
    for (const auto* nodes : {&node.parts(), &node.children()}) {
        for (const NodePtr& each : *nodes) ready = decodeAheadIn(*each) && ready;
    }
    return ready;
}

void decodeAheadInShown(const Node& node, int& started) {
    if (!node.isVisible()) return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
        sprite && sprite->frame() && sprite->frame()->texture && sprite->frame()->texture->decodesWhenDrawn()) {
        sprite->frame()->texture->decodeAhead();
        ++started;
    }
    for (const auto* nodes : {&node.parts(), &node.children()}) {
        for (const NodePtr& each : *nodes) decodeAheadInShown(*each, started);
    }
}

}  // namespace

int decodeShownPicturesAhead(const Node& tree) {
    int started = 0;
    decodeAheadInShown(tree, started);
    return started;
}

bool decodePicturesAhead(const Node& tree) {
    return !Engine::current().window() || decodeAheadIn(tree);
}

}  // namespace pf
