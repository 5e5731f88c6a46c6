/*
 * Exercises the mailbox from the server's list of mails to the words on screen, with the requests
 * for reading, collecting and deleting in between. A test pushes mails, opens the view, taps a
 * button, and then plays the server's answer itself, so it decides whether the view is still open
 * when that answer arrives. The stored mails are checked through the data proxy and the visible
 * result through the view. The last tests measure how the text of a mail is broken into lines.
 */
#include "screens/email/email_view.h"
#include "model/core/util.h"
#include "model/email/email_data_proxy.h"
#include "model/email/email_routes.h"
#include "pilot/driver/screen.h"
#include "platform/base/utf8.h"
#include "platform/engine.h"
#include "platform/text/font.h"
#include "platform/widgets/label.h"
#include "protocol/p10.pb.h"
#include "protocol/p21.pb.h"
#include "support/app/town_test.h"
#include "support/ui/gain_watch.h"

namespace gm {
namespace {

using Email::EmailView;
using testing::ElementsAre;
using testing::IsEmpty;

struct Mailbox : test::TownTest {
    // The proxy outlives the view, so mails can be checked after the mailbox has been closed.
    static Email::EmailDataProxy& mails() { return fw::getDataProxy<Email::EmailDataProxy>(); }

    /// Mails 5 to 1, newest first: 5 unread with gold, the others read and plain.
    void pushMails(int count = 5) {
        std::string list;
        for (int mail = 1; mail <= count; ++mail) {
            // The mail with the highest id is the one that carries gold and is unread. With a
            // count of 3 that is mail 3, while 1 and 2 are read and free to be deleted.
            list += "mail_list { mail_id { high: 0 low: " + std::to_string(mail) + " } title: \"信" +
                    std::to_string(mail) + "\" content: \"正文\" send_date: " + std::to_string(Util::getServerTime()) +
                    (mail == count ? " attach_items { item_id { high: 0 low: 1 } count: 500 }" : " is_read: true") +
                    " } ";
        }
        push<p21::sc_21001>(list);
    }
    // The returned reference belongs to the open view and must not be used after the view is
    // closed.
    EmailView& open() {
        EMAIL_VIEW.open();
        step(1);
        return *EMAIL_VIEW.find<EmailView>();
    }
    // Writes the low half of each id followed by a space, so a single mail 5 reads "5 " with the
    // space at its end.
    static std::string ids(const auto& wire) {
        std::string text;
        for (const auto& id : wire) text += std::to_string(id.low()) + " ";
        return text;
    }
};

TEST_F(Mailbox, AbstractsAndTimesLeft) {
    // Eight characters still fit. A ninth cuts the text to its first five and three dots, so the
    // limit counts characters and not bytes.
    EXPECT_EQ(Email::abstractOf("八个字的正文内容"), "八个字的正文内容");
    EXPECT_EQ(Email::abstractOf("九个字的正文内容啊"), "九个字的正...");
    Email::Mail mail{.sendDate = static_cast<int>(Util::getServerTime())};
    EXPECT_EQ(Email::leftTimeOf(mail), "剩14天");
    // The mail is now 15 days old, past its 14 days, and the time left stops at one minute instead
    // of turning negative. An attachment, added next, takes the place of any time.
    mail.sendDate -= 15 * 24 * 3600;
    EXPECT_EQ(Email::leftTimeOf(mail), "剩1分钟");
    mail.attachItems = {{.templateId = 1, .count = 5}};
    EXPECT_EQ(Email::leftTimeOf(mail), "可提取");
}

TEST_F(Mailbox, CollectingReadsTheMailAndCountsEvenAfterTheMailboxClosed) {
    pushMails();
    EmailView& view = open();
    EXPECT_THAT(sent<p21::cs_21003>(), IsEmpty()) << "a mail with gold to collect stays unread";
    tap("提取附件");
    ASSERT_EQ(sent<p21::cs_21006>().size(), 1U);
    // The view goes before the answer comes, so the success has to reach the stored mail without
    // the help of the view.
    view.closeView();
    step();
    push<p21::sc_21006>("suc_mail_ids { high: 0 low: 5 }");
    EXPECT_TRUE(mails().getEmailItemById({0, 5})->isFetched) << "applied though the mailbox had closed";

    open();
    tap("删除");
    step();
    // The mail deleted is the one shown on opening, the newest, which can go now that its gold is
    // collected.
    EXPECT_EQ(ids(sent<p21::cs_21004>().at(0).mail_ids()), "5 ");
}

// The gold of a mail's attachment, taken, floats clear of the open mail's title, words and date, and of its buttons.
TEST_F(Mailbox, TheGoldOfAnAttachmentFloatsClearOfTheOpenMail) {
    pushMails();
    // This balance is the starting point. The later push of 1500 is what makes a gain of 500
    // float, not the answer to the collection.
    push<p10::sc_10008>("info {type: 1 value {low: 1000}}");
    EmailView& view = open();
    tap("提取附件");
    push<p21::sc_21006>("suc_mail_ids { high: 0 low: 5 }");
    push<p10::sc_10008>("info {type: 1 value {low: 1500}}");
    const test::Boxes mail = test::wordsAndButtons(*view.getLayer()->findDescendant("imageview_detailbg"));
    // At least four boxes are demanded because the check that follows would pass without meaning
    // if nothing had been gathered.
    ASSERT_GE(mail.size(), 4U) << "the title, the words, the date and the buttons";
    EXPECT_THAT(test::expectGainsClearOf(
                    *this, [&] { return mail; }, 2.5),
                ElementsAre("获得金币x500"));
}

TEST_F(Mailbox, AnOpenMailboxReadsWhatItCollectedAndDropsAMailThatIsGone) {
    pushMails();
    open();
    tap("一键提取");
    push<p21::sc_21006>("suc_mail_ids { high: 0 low: 5 }");
    step();
    // Collecting alone does not mark the mail as read. The open mailbox sends a read request once
    // the collection has succeeded.
    ASSERT_EQ(sent<p21::cs_21003>().size(), 1U);
    push<p21::sc_21003>("mail_id { high: 0 low: 5 } result: true");
    EXPECT_TRUE(mails().getEmailItemById({0, 5})->isRead);

    // A read refused with reason 1 means that the mail no longer exists, so it is dropped and four
    // are left.
    push<p21::sc_21003>("mail_id { high: 0 low: 3 } result: false reason: 1");
    EXPECT_EQ(mails().getEmailItemById({0, 3}), nullptr);
    step(0.5);
    EXPECT_TRUE(showsText("共4封邮件"));
}

TEST_F(Mailbox, ARefusedReadIsNotAskedAgain) {
    push<p21::sc_21001>("mail_list { mail_id { high: 0 low: 1 } title: \"信\" content: \"正文\" }");
    open();
    ASSERT_EQ(sent<p21::cs_21003>().size(), 1U) << "a plain unread mail is read when shown";
    // Reason 2 keeps the mail, still unread. The second that follows gives the view time to ask
    // again, which it must not do.
    push<p21::sc_21003>("mail_id { high: 0 low: 1 } result: false reason: 2");
    step(1);
    EXPECT_EQ(sent<p21::cs_21003>().size(), 1U);
    EXPECT_FALSE(mails().getEmailItemById({0, 1})->isRead);
}

TEST_F(Mailbox, DeletingTheLastSelectedMailSelectsTheNewLast) {
    pushMails();
    EmailView& view = open();
    tap("信1");
    step(0.5);
    // Positions count from 1, so the oldest of five mails is at 5. After its deletion the
    // selection moves to 4, the new end of the list, instead of pointing past it.
    EXPECT_EQ(view.selectedIndex(), 5);
    tap("删除");
    push<p21::sc_21004>("suc_mail_ids { high: 0 low: 1 }");
    step(0.5);
    EXPECT_EQ(view.selectedIndex(), 4);
    EXPECT_TRUE(showsText("共4封邮件"));
}

TEST_F(Mailbox, DeletingAllDeletesTheMailsThatWereThereWhenItAsked) {
    pushMails(3);
    open();
    tap("一键删除");
    // Mail 9 arrives while the question is open. It is read and plain, so it could be deleted, and
    // just its late arrival keeps it out. Mail 3 is left out for its uncollected gold.
    push<p21::sc_21001>(R"(mail_list { mail_id { high: 0 low: 9 } title: "新信" content: "正文" is_read: true })");
    answerBox(1);
    step();
    ASSERT_EQ(sent<p21::cs_21004>().size(), 1U);
    EXPECT_EQ(ids(sent<p21::cs_21004>()[0].mail_ids()), "2 1 ") << "not the mail that came during the question";
}

TEST_F(Mailbox, AFullBagAndAMailWithUncollectedGoldAreSaidSo) {
    pushMails();
    open();
    tap("一键提取");
    push<p21::sc_21006>("fail_mail_ids { high: 0 low: 5 }");
    EXPECT_TRUE(showsText("由于包裹已满，部分邮件无法提取!"));
    // The failed collection leaves the gold in the mail, so deleting is refused on the spot and no
    // request goes out.
    tap("删除");
    EXPECT_TRUE(showsText("附件未提取"));
    EXPECT_THAT(sent<p21::cs_21004>(), IsEmpty());
}

TEST_F(Mailbox, AnEquipmentAttachmentShowsItsStrengthenLevelEvenAtZero) {
    // The level is sent explicitly as 0, and the icon has to show it as +0 instead of treating it
    // as absent.
    push<p21::sc_21001>(R"(mail_list { mail_id { high: 0 low: 8 } title: "锻造" content: "正文"
                           attach_items { item_id { high: 0 low: 105002 } count: 1 strengthen_lv: 0 } })");
    open();
    EXPECT_TRUE(showsText("+0"));
}

TEST_F(Mailbox, AMailOfAnUnknownTextShowsItsOwnWords) {
    // Title and body fall back separately: the title's id has no text, and the body's has one that
    // cannot be filled in.
    push<p21::sc_21001>(R"(mail_list { mail_id { high: 0 low: 7 } is_msgid_type: true titleid: 999999 contentid: 18101
                           title: "原标题" content: "原正文" is_read: true })");
    open();
    EXPECT_TRUE(showsText("原标题"));
    EXPECT_TRUE(showsText("原正文")) << "the body's text wants a parameter that did not come";
}

/// Empty when each line of the shown body but the last ends a phrase or a line of the text; else the one that does not.
std::string lineBrokenInAWord(const pf::Label& body) {
    static const std::u32string PHRASE_ENDS = U"，。！？；：、…）”";
    const std::u32string words = pf::utf8::decode(body.text());
    // Decoded to whole characters, so that the sizes of the wrapped lines can be added up as
    // positions in the text.
    const auto lines = pf::Engine::current().font().wrap(body.text(), body.fontSize(), body.area().width);
    std::size_t at = 0;
    // Adding 1 to the index, instead of taking 1 from the size, keeps the comparison right for an
    // empty list, where the unsigned size would wrap round.
    for (std::size_t index = 0; index + 1 < lines.size(); ++index) {
        const std::u32string& line = lines[index].characters;
        at += line.size();
        // A line that stops at a newline of the text is a wanted break, and the newline is stepped
        // over because it belongs to no line. With a three-character line before it, the position
        // goes from 3 to 4.
        if (at < words.size() && words[at] == U'\n') {
            ++at;
            continue;
        }
        if (line.empty() || PHRASE_ENDS.find(line.back()) == std::u32string::npos) return pf::utf8::encode(line);
    }
    return {};
}

// The practice server's mails, as it sends them: the game's own texts with a name or a rank, or its own words.
TEST_F(Mailbox, TheServersMailsBreakTheirLinesBetweenPhrases) {
    // The newline is written with two backslashes so that the message's text format, not C++,
    // turns it into a line break.
    const std::string mails[] = {
        "is_msgid_type: true titleid: 21101 contentid: 21102 contentparams: \"自由的维恩\"",
        "is_msgid_type: true titleid: 21101 contentid: 21104 contentparams: \"128\"",
        "is_msgid_type: true titleid: 21101 contentid: 21106",
        "title: \"版本更新补偿\" content: \"服务器维护已经结束，感谢各位冒险者的耐心等待，\\n补偿已发放。\"",
    };
    int id = 20;
    for (const std::string& mail : mails) {
        // Each mail gets an id of its own, from 21 to 24, and is already read.
        push<p21::sc_21001>("mail_list { mail_id { high: 0 low: " + std::to_string(++id) + " } " + mail +
                            " is_read: true }");
        open();
        const auto body = std::dynamic_pointer_cast<pf::Label>(pilot::findOnScreen("label_emaildetails"));
        // A missing label stops the test here, before the body is dereferenced.
        ASSERT_TRUE(body);
        EXPECT_EQ(lineBrokenInAWord(*body), "") << body->text();
        EMAIL_VIEW.close();
        step(1);
    }
}

}  // namespace
}  // namespace gm
