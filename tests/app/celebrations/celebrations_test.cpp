/*
 * Pushes three server messages in turn and expects each to put something on the popup layer after
 * one step and leave that layer empty twenty seconds later.
 */
#include "app/celebrations.h"

#include "framework/game/state.h"
#include "model/core/util.h"
#include "model/gift/gift_command.h"
#include "model/marry/marry_command.h"
#include "platform/nodes/node.h"
#include "protocol/p30.pb.h"
#include "protocol/p38.pb.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using Celebrating = test::ModelTest;

TEST_F(Celebrating, EachEffectShowsAndClearsItselfAway) {
    fw::globalCommand<Marry::MarryCommand>();
    fw::globalCommand<Gift::GiftCommand>();
    Celebrations::getInstance();
    const auto popups = Util::getCurrentState()->getLayer(fw::Layer::Popup);
    // The layer has to end empty, or the next message would pass its first check on what this one
    // left behind.
    const auto plays = [&](const fw::Message& news) {
        push(news);
        step();
        EXPECT_FALSE(popups->children().empty()) << news.GetTypeName();
        step(20);
        EXPECT_TRUE(popups->children().empty()) << news.GetTypeName();
    };
    plays(test::message<p28::sc_38008>("type: 1"));
    plays(p28::sc_38009());
    plays(test::message<p30::sc_30021>("type: 1 is_double: 1"));
}

}  // namespace
}  // namespace gm
