/*
 * Pushes server mail lists into the mail proxy, as protobuf text or as a message built by hand,
 * and reads back its items, its id lists and the events it raised. The requesting side is tested
 * through the registered command, which answers a global event with a delayed message.
 */
#include "model/core/received_text.h"
#include "model/core/text_format.h"
#include "model/email/email_data_proxy.h"
#include "model/email/email_events.h"
#include "model/email/email_global_command.h"
#include "protocol/p21.pb.h"
#include "support/model/model_test.h"

namespace gm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Mailbox : public test::ModelTest {
protected:
    Mailbox() { fw::globalCommand<Email::EmailGlobalCommand>(); }

    // Gives one mail_list entry with a blank after it, so several can be joined into a single
    // packet. That matters, because a packet of one mail is placed differently from a packet of
    // several.
    static std::string mail(int low, const std::string& more = {}) {
        return formatText("mail_list {mail_id {high: 0 low: %d} %s} ", {low, more});
    }

    Email::EmailDataProxy& mailbox = fw::getDataProxy<Email::EmailDataProxy>();
};

TEST_F(Mailbox, AsksAfterFiveSeconds) {
    sendGlobalEvent(EMAIL_EVENT.GET_EMAIL_MESSAGE);
    step(4.8);
    EXPECT_THAT(sentIds(), IsEmpty());
    // The two steps lie on either side of five seconds: nothing is sent at 4.8, and the request is
    // out at 5.1.
    step(0.3);
    EXPECT_THAT(sentIds(), ElementsAre(21001));
}

// A hostile server may send mails of any length, and any number of them: each text is cut at a length that no real
// mail reaches, and beyond ten full mailboxes the oldest goes.
TEST_F(Mailbox, KeepsNoMoreThanAnyRealMailboxHolds) {
    const std::string words(12 * 1024, 'a');  // five of them fit in a packet
    p21::sc_21001 list;
    auto& wire = *list.add_mail_list();
    wire.mutable_mail_id()->set_low(1);
    wire.set_sender_nick(words);
    wire.set_title(words);
    wire.set_content(words);
    wire.add_contentparams(words);
    wire.add_contentparams(words);
    push(list);
    const auto kept = mailbox.getEmailItemByIndex(1);
    EXPECT_EQ(kept->content.size(), Util::MOST_RECEIVED_LINE_BYTES);
    EXPECT_EQ(kept->title.size(), Util::MOST_RECEIVED_LINE_BYTES);
    EXPECT_EQ(kept->senderNick.size(), Util::MOST_RECEIVED_NAME_BYTES);
    // The parameters share one allowance: two texts of 12288 bytes come back with the limit as
    // their sum, not as the limit of either.
    EXPECT_EQ(kept->contentParams.at(0).size() + kept->contentParams.at(1).size(), Util::MOST_RECEIVED_LINE_BYTES);

    // Mail 1 is already there, so the loop makes 1001. That mail 1 goes while mail 2 stays puts
    // the limit one below that.
    for (int low = 2; low <= 1001; ++low) push<p21::sc_21001>(mail(low));
    EXPECT_EQ(mailbox.getItems().size(), Email::MOST_MAILS_KEPT);
    EXPECT_EQ(mailbox.getEmailItemById({0, 1}), nullptr) << "the oldest went";
    EXPECT_NE(mailbox.getEmailItemById({0, 2}), nullptr);
}

TEST_F(Mailbox, SortsAListButPutsALoneMailOnTop) {
    // One packet is sorted by descending id and its second mail 9 is dropped, which gives 9, 7, 5.
    // Mail 1 then comes alone and goes in front, although its id is the lowest.
    push<p21::sc_21001>(mail(5) + mail(9) + mail(7) + mail(9));
    push<p21::sc_21001>(mail(1));
    EXPECT_THAT(mailbox.getNoAttachmentEmailsList(), ElementsAre(Id64{0, 1}, Id64{0, 9}, Id64{0, 7}, Id64{0, 5}));
    // Indexes start at 1, so with four mails index 5 is past the end and gives null.
    EXPECT_EQ(mailbox.getEmailItemByIndex(5), nullptr);
    EXPECT_EQ(eventCount(EMAIL_EVENT.GET_EMAIL_MESSAGE_RESULT), 2);
}

TEST_F(Mailbox, FlagsChangeOnlyWhenTold) {
    push<p21::sc_21001>(mail(1, "attach_items {item_id {high: 0 low: 3} count: 50}"));
    // A mail that is already known is not overwritten: the flags in this repeat are ignored, and
    // the attachment it leaves out is still there.
    push<p21::sc_21001>(mail(1, "is_read: true is_fetched: true"));
    EXPECT_THAT(mailbox.getAttachmentEmailsList(), ElementsAre(Id64{0, 1}));
    EXPECT_EQ(mailbox.getItems().at(0)->attachItems.at(0).templateId, 3);

    mailbox.updateEmailIsRead({0, 1});
    mailbox.updateEmailIsFetched({0, 1});
    EXPECT_THAT(events(EMAIL_EVENT.MAIL_INVITE_NOTE), ElementsAre(true, true, false));
    EXPECT_THAT(mailbox.getAttachmentEmailsList(), IsEmpty());
    // Both halves of the id must match, so {1, 1} removes nothing.
    mailbox.reduceEmailItem({1, 1});
    EXPECT_EQ(mailbox.getEmailItemsTotal(), 1);
    mailbox.reduceEmailItem({0, 1});
    EXPECT_EQ(mailbox.getEmailItemsTotal(), 0);
}

}  // namespace
}  // namespace gm
