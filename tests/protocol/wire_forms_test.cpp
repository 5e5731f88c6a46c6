// Bodies written byte by byte as a server sends them, for fields whose number or type a tidy-up could get wrong: an
// order that is not the obvious one, an enumeration by its value, a count that may be negative.
#include <gtest/gtest.h>

#include <string>

#include "protocol/p19.pb.h"
#include "protocol/p21.pb.h"
#include "protocol/p23.pb.h"
#include "protocol/p31.pb.h"

namespace gm {
namespace {

template <class Message>
Message parsed(const std::string& body) {
    Message message;
    EXPECT_TRUE(message.ParsePartialFromString(body));
    return message;
}

TEST(WireForms, TheTrollLineUpComesBeforeTheBloodElfOne) {
    // troll (5): the hero 0_1 on place 3; blood_elf (6): someone on place 9.
    const auto lineUps =
        parsed<p19::sc_19000>(std::string("\x2A\x08\x0A\x04\x08\x00\x10\x01\x10\x03"
                                          "\x32\x02\x10\x09",
                                          14));
    ASSERT_EQ(lineUps.troll_size(), 1);
    EXPECT_EQ(lineUps.troll(0).id().low(), 1u);
    EXPECT_EQ(lineUps.troll(0).place(), 3);
    ASSERT_EQ(lineUps.blood_elf_size(), 1);
    EXPECT_EQ(lineUps.blood_elf(0).place(), 9);
}

TEST(WireForms, AMailCarriesItsKindAndItsTextIdsByNumber) {
    // mail_info: type (12) 2, is_msgid_type (14) true, titleid (15) 101, contentparams (18) "7".
    const auto list = parsed<p21::sc_21001>("\x0A\x0A\x60\x02\x70\x01\x78\x65\x92\x01\x01\x37");
    ASSERT_EQ(list.mail_list_size(), 1);
    const p21::mail_info& mail = list.mail_list(0);
    EXPECT_EQ(mail.type(), p21::mail_info::MT_PRIVATE);
    EXPECT_TRUE(mail.is_msgid_type());
    EXPECT_EQ(mail.titleid(), 101);
    ASSERT_EQ(mail.contentparams_size(), 1);
    EXPECT_EQ(mail.contentparams(0), "7");
}

TEST(WireForms, NegativeCountsArriveAsNegative) {
    const std::string minusOne = "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01";
    // item (2): restrict_count (2) -1, an offer without a limit.
    const auto sale = parsed<p31::sc_31013>(std::string("\x12\x0B\x10", 3) + minusOne);
    EXPECT_EQ(sale.item().restrict_count(), -1);
    // reports (1): score (7) -1, a loss of cups.
    const auto records = parsed<p23::sc_23006>(std::string("\x0A\x0B\x38", 3) + minusOne);
    ASSERT_EQ(records.reports_size(), 1);
    EXPECT_EQ(records.reports(0).score(), -1);
}

}  // namespace
}  // namespace gm
