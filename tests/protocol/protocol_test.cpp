/*
 * Checks the layer beneath the messages: 64-bit ids split into two halves, the catalogue that
 * turns message numbers into messages and back, the wire encoding, and the shared ownership of
 * messages built on an arena.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "protocol/catalogue.h"
#include "protocol/id64.h"
#include "protocol/on_arena.h"
#include "protocol/p10.pb.h"
#include "protocol/p14.pb.h"

namespace gm {
namespace {

using Catalogue::Direction;

TEST(Id64, CrossesBetweenGroupsAndNumbersWithoutLoss) {
    // The low half has its top bit set, so a conversion that extended the sign would spoil the
    // high half. As a number the id is 1 * 4294967296 + 4294967294 = 8589934590.
    const Id64 id{1, 0xFFFFFFFE};
    p10::MInt64 signIn;
    p14::MInt64 item;
    id.writeTo(signIn);
    Id64::from(signIn).writeTo(item);
    EXPECT_EQ(Id64::from(item), id);
    EXPECT_EQ(id.toNumber(), 8589934590u);
    EXPECT_EQ(Id64::fromNumber(8589934590u), id);
    // An id that was never set reads as zero.
    EXPECT_TRUE(Id64::from(p14::cs_14003().id()).isZero());
}

TEST(Id64, KeepsItsHalvesApart) {
    EXPECT_EQ((Id64{1, 23}).toString(), "1_23");
    // The high half decides the order first, so 23 against 0 in the low half does not matter. In
    // the set, {1, 2} and {2, 1} stay apart and the repeated {1, 2} is dropped.
    EXPECT_LT((Id64{1, 23}), (Id64{2, 0}));
    EXPECT_EQ((std::unordered_set<Id64>{{1, 2}, {2, 1}, {1, 2}}).size(), 2u);
}

TEST(Catalogue, MakesEveryMessageFromItsId) {
    // These totals must change whenever a message is added or removed.
    EXPECT_EQ(Catalogue::ids(Direction::ToServer).size(), 409u);
    EXPECT_EQ(Catalogue::ids(Direction::ToClient).size(), 474u);
    for (const Direction direction : {Direction::ToServer, Direction::ToClient}) {
        for (const int id : Catalogue::ids(direction)) {
            const auto message = Catalogue::create(direction, id);
            // Must stop the test, as the next line dereferences the message.
            ASSERT_TRUE(message) << id;
            EXPECT_EQ(Catalogue::idOf(direction, *message), id);
        }
    }
}

TEST(Catalogue, KnowsNothingOfUndeclaredIds) {
    for (const int id : {-14003, 0, 14023, 15001, 20000, 42000, 65535, 88001}) {
        EXPECT_FALSE(Catalogue::contains(Direction::ToClient, id)) << id;
        EXPECT_FALSE(Catalogue::create(Direction::ToClient, id)) << id;
    }
    // An id belongs to its direction, so a message for the server has none towards the client. A
    // mere part such as MInt64 has none either.
    EXPECT_FALSE(Catalogue::idOf(Direction::ToClient, p14::cs_14003()));
    EXPECT_FALSE(Catalogue::idOf(Direction::ToClient, p14::MInt64()));
}

TEST(Schemas, UseTheStandardEncodingAndForgiveAMissingRequiredField) {
    p14::cs_14003 sale;
    Id64{1, 300}.writeTo(*sale.mutable_id());
    sale.set_num(5);
    // Field 1 is the id, five bytes long: 08 01 is the high half and 10 AC 02 the low, 300 taking
    // two bytes as 0x2C with the continuation bit, then 2. The final 10 05 is the number 5.
    EXPECT_EQ(sale.SerializePartialAsString(), "\x0A\x05\x08\x01\x10\xAC\x02\x10\x05");

    // Parsing clears the message first, so the earlier high half of 1 does not linger: the bytes
    // give a low half of 7 alone, and the missing high half reads as 0. The partial call accepts
    // absent required fields.
    ASSERT_TRUE(sale.ParsePartialFromString("\x0A\x02\x10\x07"));
    EXPECT_EQ(Id64::from(sale.id()), (Id64{0, 7}));
}

// A message and its parts share one arena, which lives as long as the last owner of the message.
TEST(OnArena, KeepsAMessageWithItsPartsUntilItsLastOwnerLetsGo) {
    std::shared_ptr<const p14::sc_14000> kept;
    {
        const auto bag = Protocol::makeOnArena<p14::sc_14000>();
        auto& item = *bag->add_item_lists();
        item.set_template_id(800017);
        Id64{0, 7}.writeTo(*item.mutable_id());
        ASSERT_NE(bag->GetArena(), nullptr);
        EXPECT_EQ(item.GetArena(), bag->GetArena());
        EXPECT_EQ(item.id().GetArena(), bag->GetArena());
        // Copying the pointer shares ownership. When the block ends, this copy alone keeps the
        // arena, and with it the item and its id, alive for the checks below.
        kept = bag;
    }
    ASSERT_EQ(kept->item_lists_size(), 1);
    EXPECT_EQ(kept->item_lists(0).template_id(), 800017);
    EXPECT_EQ(Id64::from(kept->item_lists(0).id()), (Id64{0, 7}));
}

}  // namespace
}  // namespace gm
