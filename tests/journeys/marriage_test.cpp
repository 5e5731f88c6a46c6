// Marriage against the practice server: the veteran proposes to a resident who says yes, looks at the couple, asks
// for a divorce, withdraws it and then forces one.
#include "journeys/contest_steps.h"
#include "model/core/character_vo.h"
#include "model/core/util.h"
#include "model/email/email_data_proxy.h"
#include "model/marry/marry_data_proxy.h"
#include "model/marry/marry_routes.h"
#include "platform/base/utf8.h"
#include "platform/engine.h"
#include "platform/layout/layout.h"
#include "platform/text/font.h"
#include "platform/widgets/label.h"
#include "screens/marry/divorce_view.h"
#include "support/app/rows.h"

namespace gm {
namespace {

constexpr int HARBOUR = 710002;
constexpr int MARRIAGE_KEEPER = 11;

/// Whether the mail's body, wrapped in the mail screen's box, keeps the phrase on one line.
testing::AssertionResult endsLinesBetweenPhrases(const std::string& body, const std::string& phrase) {
    const auto details = pf::loadLayout("ui/new_email.json")
                             ->child<pf::Label>("frame_layer/panel_layer/imageview_detailbg/body/label_emaildetails");
    const auto lines = pf::Engine::current().font().wrap(body, details->fontSize(), details->area().width);
    std::string shown;
    for (const pf::TextLine& line : lines) {
        const std::string words = pf::utf8::encode(line.characters);
        if (words.find(phrase) != std::string::npos) return testing::AssertionSuccess();
        shown += words + " / ";
    }
    return testing::AssertionFailure() << "broken as " << shown;
}

struct MarriageJourney : test::Journey {
    static Marry::MarryDataProxy& marriage() { return fw::getDataProxy<Marry::MarryDataProxy>(); }
    static void crystals(int recharged, int bound) {
        Util::getCharacterVO().rechargingDiamond = recharged;
        Util::getCharacterVO().boundDiamond = bound;
    }
    /// Taps the marriage keeper in the harbour town; a divorcing player gets the divorce view instead.
    void openConsole(std::string_view viewName = MARRY_CONSOLE_VIEW.name) {
        test::walkToKeeper(*this, MARRIAGE_KEEPER, viewName);
        step(1);
    }
    /// Taps the proposal button of the picker's row that names her.
    void pickBride(std::string_view name) {
        await("the row", [&] { return MARRY_INVITE_VIEW.isOpen() && pilot::findOnScreen(name); });
        test::tapInRowOf(name, "frame/btninvite");
        step(0.5);
    }
};

TEST_F(MarriageJourney, ProposesMarriesAndDivorces) {
    signIn("demo");
    step(1);
    test::travelTo(*this, HARBOUR);
    openConsole();
    tap("divorceBtn");
    awaitText("别开玩笑了，你单身呢，和谁离婚啊？");

    // 月下弦 says no: the ring's price comes back as a mail's attachment.
    step(3);
    tap("marryBtn");
    awaitView(MARRY_REQUEST_VIEW.name);
    tap("选择好友");
    pickBride("月下弦");
    awaitText("月下弦");
    const auto& mails = fw::getDataProxy<Email::EmailDataProxy>();
    await("the mails", [&] { return mails.getEmailItemsTotal() > 0; });
    const int mailsBefore = mails.getEmailItemsTotal();
    tap("sendBtn");
    tap("btn_ok");
    await(
        "the refund", [&] { return mails.getEmailItemsTotal() == mailsBefore + 1; }, 15);
    EXPECT_EQ(mails.getEmailItemByIndex(1)->titleText(), "求婚未果");
    EXPECT_TRUE(endsLinesBetweenPhrases(mails.getEmailItemByIndex(1)->contentText(), "请提取附件。"));
    EXPECT_FALSE(marriage().isMeMarry());
    step(1);

    if (!MARRY_REQUEST_VIEW.isOpen()) {
        openConsole();
        tap("marryBtn");
        awaitView(MARRY_REQUEST_VIEW.name);
    }
    tap("选择好友");
    pickBride("林间鹿");
    awaitText("林间鹿");
    const int recharged = Util::getCharacterVO().rechargingDiamond();
    const int bound = Util::getCharacterVO().boundDiamond();
    crystals(0, 98);
    tap("sendBtn");
    awaitText("水晶不足");
    tap("btn_cancel");
    step(1);
    crystals(recharged, bound);
    tap("sendBtn");
    tap("btn_ok");
    awaitText("成功获得结婚戒指", 15);
    await("the record", [] { return marriage().isMeMarry(); });
    step(30);

    openConsole();
    tap("marryBtn");
    awaitText("你已经结婚了！不能花心哦~");
    tap("夫妻信息");
    awaitView(MARRY_COUPLE_VIEW.name);
    awaitText("林间鹿（妻子）");
    tap("closeBtn");
    step(1);

    openConsole();
    tap("divorceBtn");
    tap("requireBtn");
    tap("btn_ok");
    awaitText("您已发起离婚申请！");
    await("the divorcing record", [] { return marriage().isDivorcing(); });
    step(3);
    openConsole(MARRY_DIVORCE_VIEW.name);
    EXPECT_EQ(MARRY_DIVORCE_VIEW.find<Marry::DivorceView>()->viewType(), DivorceArgs::CANCEL_DIVORCE);
    tap("repealBtn");
    awaitText("您已撤销离婚申请！");
    await("married again", [] { return !marriage().isDivorcing(); });
    step(3);

    crystals(60, 40);
    openConsole();
    tap("divorceBtn");
    tap("forceBtn");
    tap("btn_ok");
    awaitText("恢复单身", 15);
    await("single", [] { return !marriage().isMeMarry(); });
}

}  // namespace
}  // namespace gm
