/*
 * Exercises the exchange stores of the universal shop panel as a player would, from sign-in to the
 * message that leaves for the server. A test describes the player in a line of fields, opens the
 * panel at one store, taps or activates a slot, and then reads the texts, toasts, boxes and sent
 * messages. A guild, a garden balance or a table must be in place before the panel opens, while
 * pushes sent afterwards check that an open store follows them. Closing the panel between cases
 * lets one test run several players in turn.
 */
#include "model/apple_garden/apple_garden_data_proxy.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/dungeons/dungeons_command.h"
#include "model/dungeons/dungeons_events.h"
#include "model/dungeons/dungeons_routes.h"
#include "model/mall/mall_routes.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_routes.h"
#include "model/union/union_data_proxy.h"
#include "model/union/union_records.h"
#include "pilot/driver/screen.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/label.h"
#include "protocol/p10.pb.h"
#include "protocol/p14.pb.h"
#include "protocol/p16.pb.h"
#include "protocol/p28.pb.h"
#include "protocol/p33.pb.h"
#include "protocol/p36.pb.h"
#include "screens/mall/batch_stores.h"
#include "screens/mall/universal_shop_panel.h"
#include "screens/pack/bag_screens.h"
#include "ui/ui_factory.h"
#include "ui/ui_style.h"

namespace gm {
namespace {

using namespace testing;

// The item that the campaign store takes as payment. It is held in the bag, so tests set this
// balance with `pushItems` and not in the sign-in line.
constexpr int HUNTER_MEDAL = 303006;

struct ExchangeStores : test::BagScreens {
    ExchangeStores() { fw::globalCommand<Dungeons::DungeonsCommand>(); }

    // `player` is a line of fields such as "lev: 10 luck_value: 24". The systems are opened after
    // the sign-in and before the panel, because the altar, expedition and apple tabs depend on
    // them.
    void open(int store, const std::string& player) {
        signIn(player);
        openSystems({SYSTEM_ID::BURNINGCRUSADE, SYSTEM_ID::APPLE_GARDEN, SYSTEM_ID::TEAM_DUN});
        UNIVERSAL_SHOP_PANEL.open({store});
        step(1);
    }

    // The panel must be open: `findView` gives null once it has closed, and this dereferences the
    // result unchecked.
    Mall::UniversalShopPanel& panel() { return *fw::findView<Mall::UniversalShopPanel>(); }

    /// Slot `k` of the list's row `row`, as a touch would find it.
    Mall::ExchangeSlot& slot(int row, int k) {
        // The cast throws when the store shown is not an exchange store, and `at` throws for a
        // slot the row lacks. `k` counts from 1, so `slot(1, 2)` reads `slots[1]` of the first
        // row.
        auto& store = dynamic_cast<Mall::ExchangeStoreView&>(*panel().currentView());
        return store.listView()->getRow(row)->slots.at(k - 1);
    }

    // Writes the guild straight into the data proxy, with no message from the server. It survives
    // the sign-in inside `open`, so tests call it first. The level decides which guild goods are
    // unlocked.
    void joinGuild(int level) {
        p33::sc_33000 guild;
        guild.set_has_join(1);
        guild.mutable_union_info()->mutable_base_info()->set_lvl(level);
        fw::getDataProxy<Union::UnionDataProxy>().setMyUnion(std::make_shared<Union::UnionDetailVo>(guild));
    }

    // Works on the open panel. The field is filled directly, but the search starts from a tap on
    // its button, and the second that follows lets the list settle before a test reads it.
    void search(std::string_view text) {
        panel().child<pf::EditBox>("bg/inputBg/input")->setText(text);
        tap("搜索");
        step(1);
    }
};

// Opens the panel twice. The first player has level 1, no guild and none of the systems that
// `open` unlocks, so two tabs are left; the second has all of them and gets the other five.
TEST_F(ExchangeStores, TheTabsFollowLevelSystemsAndGuild) {
    signIn("lev: 1");
    UNIVERSAL_SHOP_PANEL.open({STORETYPE::GROUP});
    step(1);
    EXPECT_THAT(texts(), IsSupersetOf({"水晶商店", "战役商店"}));
    // Fails if even one of the five captions shows. A negated `IsSupersetOf` would be weaker, as
    // it passes as soon as one of them is missing.
    EXPECT_THAT(texts(), Not(Contains(AnyOf("祭坛商店", "燃烧商店", "苹果园商店", "好人商店", "公会商店"))));
    EXPECT_EQ(panel().currentView()->name(), "CrystalStoreView") << "a store without a tab shows the crystal store";
    UNIVERSAL_SHOP_PANEL.close();

    joinGuild(1);
    open(STORETYPE::GROUP, "lev: 2");
    EXPECT_THAT(texts(), IsSupersetOf({"祭坛商店", "燃烧商店", "苹果园商店", "好人商店", "公会商店"}));
    EXPECT_EQ(panel().currentView()->name(), "UnionStoreView");
}

// With all seven tabs the last one's caption area, on whose corner a search's notice mark sits, ends clear of the
// search field (the field once began where that area ends, its placeholder beside the caption).
TEST_F(ExchangeStores, TheSearchFieldStandsClearOfTheLastTab) {
    // The guild brings the seventh tab, whose caption is measured below.
    joinGuild(1);
    open(STORETYPE::GROUP, "lev: 2");
    const pf::Rect caption = pilot::findOnScreen("公会商店")->worldBox();
    const pf::Rect field = panel().child("bg/inputBg/input")->worldBox();
    // The difference turns negative when the two boxes overlap, so this one check covers both an
    // overlap and a gap that is too narrow.
    EXPECT_GE(field.x - caption.right(), 16) << "two grid steps between the tab and the field";
    EXPECT_GE(panel().child("bg/searchBtn")->worldBox().x - field.right(), 8);
}

// The price is 12, so a balance of 24 allows 24 / 12 = 2 exchanges. The picker starts at 1, the
// first plus takes it to 2, and the second plus must leave both the count and the cost alone.
TEST_F(ExchangeStores, AnAltarExchangeAsksHowManyTheBalanceAllows) {
    open(STORETYPE::ALTAR, "lev: 10 luck_value: 24");
    EXPECT_TRUE(showsText("24"));
    tap("item_2/canBuyPanel/button_get");
    step(0.5);
    EXPECT_TRUE(showsText("是否花费12幸运值兑换1个蛮牛督军碎片"));
    tap("BtnPlus");
    EXPECT_TRUE(showsText("是否花费24幸运值兑换2个蛮牛督军碎片"));
    tap("BtnPlus");
    EXPECT_TRUE(showsText("是否花费24幸运值兑换2个蛮牛督军碎片")) << "24 points buy two";
    tap("btn_ok");
    // The amount sent is the picker's final count, not the number of taps on plus.
    EXPECT_THAT(sentTexts<p36::cs_36005>(), ElementsAre("type: 2 item_template_id: 322036 amount: 2"));
}

TEST_F(ExchangeStores, TooFewPointsSayWhereToEarnThemAndSendNothing) {
    // 11 is one point below the altar's price of 12, the closest balance that must still be
    // refused.
    const std::vector<std::tuple<int, std::string, std::string>> cases = {
        {STORETYPE::ALTAR, "luck_value: 11", "幸运值不足，可前往“酒馆-祭坛”获得"},
        {STORETYPE::FRIENDSHIP, "friendship: 0", "好心值不足，可通过帮助他人挑战组队地下城获得"},
    };
    for (const auto& [store, points, text] : cases) {
        // `open` signs in anew, so each case starts with its own balance.
        open(store, "lev: 10 " + points);
        slot(1, 1).button->activate();
        EXPECT_THAT(shown.takeToasts(), ElementsAre(text));
        UNIVERSAL_SHOP_PANEL.close();
    }
    // Checked after the loop, so it covers both stores: the record of sent messages lasts across
    // sign-ins.
    EXPECT_THAT(sent<p36::cs_36005>(), IsEmpty());
}

// Starts one point short of the price and ends exactly on it, so that both the price's colour and
// the tap's result change with a single push.
TEST_F(ExchangeStores, ABalancePushRecoloursThePrices) {
    open(STORETYPE::ALTAR, "lev: 10 luck_value: 11");
    tap("item_2/canBuyPanel/button_get");
    // Taking the toast also confirms that the first tap was refused, before the same button is
    // tapped again below.
    EXPECT_THAT(shown.takeToasts(), SizeIs(1));
    EXPECT_EQ(slot(1, 2).value->textColor(), *Common::UIStyle::fontColor(11));
    // Type 23 is the luck balance here, and the push raises it from 11 to 12 while the store stays
    // open.
    push<p10::sc_10008>("info { type: 23 value { low: 12 } }");
    EXPECT_EQ(slot(1, 2).value->textColor(), *Common::UIStyle::fontColor(4));
    tap("item_2/canBuyPanel/button_get");
    step(0.5);
    EXPECT_TRUE(showsText("是否花费12幸运值兑换1个蛮牛督军碎片")) << "a balance equal to the price buys one";
}

TEST_F(ExchangeStores, FriendshipGoodsWaitForTheirLevelAndChapter) {
    open(STORETYPE::FRIENDSHIP, "lev: 20 friendship: 500");
    // Opening this store asks the server for its state, and does so once.
    EXPECT_THAT(sent<p36::cs_36204>(), SizeIs(1));
    EXPECT_TRUE(showsText("万能碎片"));
    EXPECT_FALSE(showsText("人族信物")) << "listed from level 40";
    // 人族信物 would match this text, so the toast shows that goods still held back by level are
    // hidden from the search as well as from the list.
    search("信物");
    EXPECT_THAT(shown.takeToasts(), Contains("输入的道具名称不存在，请重新输入"));
}

TEST_F(ExchangeStores, AppleGoodsShowTheGardensGoldAndItsLevelGate) {
    // The apples come from the garden's proxy and not from the player's fields, so the sign-in
    // line cannot set them.
    fw::getDataProxy<AppleGarden::DataProxy>().appleGardenVo.appleVo.appleNum = 2;
    open(STORETYPE::APPLE, "lev: 60");
    // `conditions` counts from 0, unlike the slots, so this is the slot's second condition line.
    EXPECT_THAT(slot(2, 2).conditions[1]->text(), StartsWith("通关")) << "before the expedition's state";
    EXPECT_FALSE(slot(2, 2).canBuyPanel->isVisible());
    slot(1, 2).button->activate();
    step(0.5);
    tap("BtnPlus");
    // Two exchanges cost 2 apples, which is the whole balance, and bring 2 x 400 = 800 gold. The
    // dialog multiplies the goods as well as the price.
    EXPECT_TRUE(showsText("是否花费2个金苹果兑换800个金币")) << "400 gold an exchange for a garden of level 1";
    EXPECT_THAT(sent<p28::cs_28000>(), SizeIs(1)) << "the expedition's state, for the regions";
}

// Compares a locked slot with an open one in a guild of level 1. The good in row 3 needs level 2
// and shows that in place of its price, while the first good shows no limit text. At 50 each, 120
// points cover the two that are asked for.
TEST_F(ExchangeStores, AGuildStoreGateShowsTheLevelAndNoPrice) {
    joinGuild(1);
    open(STORETYPE::GROUP, "lev: 30 guild_contribute: 120");
    EXPECT_EQ(slot(3, 1).limitDesc->text(), "公会2级可兑换");
    EXPECT_FALSE(slot(3, 1).canBuyPanel->isVisible());
    EXPECT_FALSE(slot(1, 1).limitDesc->isVisible());
    slot(1, 1).button->activate();
    step(0.5);
    EXPECT_TRUE(showsText("是否花费50帮贡兑换1个1级攻击宝石"));
    tap("BtnPlus");
    tap("btn_ok");
    EXPECT_THAT(sentTexts<p33::cs_33100>(), ElementsAre("item_id: 400001 amount: 2"));
}

TEST_F(ExchangeStores, AFullBagIsSaidBeforeAGuildExchangeIsAsked) {
    joinGuild(1);
    open(STORETYPE::GROUP, "lev: 30 guild_contribute: 120");
    // One cell in the bag and one item in it leave no room. The points would cover the exchange,
    // so only the bag can be the reason for the refusal.
    push<p14::sc_14011>("total_num: 1");
    pushItems({{.lowId = 1, .templateId = POTION}});
    slot(1, 1).button->activate();
    step(0.5);
    EXPECT_THAT(shown.takeToasts(), ElementsAre("包裹空间不足，不可兑换！"));
    // The toast comes in place of the picker, not after the player has confirmed it.
    EXPECT_FALSE(showsText("是否花费50帮贡兑换1个1级攻击宝石"));
    EXPECT_THAT(sent<p33::cs_33100>(), IsEmpty());
}

TEST_F(ExchangeStores, TheExpeditionStoreGatesByLevelAndAnswersItsExchange) {
    open(STORETYPE::BURN, "lev: 22 yz_copper1: 100");
    auto& store = *panel().currentView();
    // The picker's parts can be looked up only after a picker has been opened, so a caller must
    // expect null, as it must for an item that the store does not sell.
    EXPECT_EQ(store.getExchangeViewComponent("okBtn"), nullptr) << "before any picker";
    EXPECT_EQ(store.getTargetItemByIndex(999999), nullptr);
    EXPECT_TRUE(showsText("等级需求:26"));
    // Finds the button by the item's template id and not by its place in the list, so the order of
    // the goods does not matter here.
    const pf::WidgetPtr button = store.getTargetItemByIndex(101002);
    ASSERT_NE(button, nullptr);
    button->activate();
    step(0.5);
    EXPECT_TRUE(showsText("是否花费25暗影之沙兑换1个" + Pack::CheckItem::checkName(101002)));
    EXPECT_NE(store.getExchangeViewComponent("okBtn"), nullptr);
    tap("BtnPlus");
    tap("btn_ok");
    EXPECT_THAT(sentTexts<p28::cs_28004>(), ElementsAre("type: 1 item_template_id: 101002 amount: 2"));
    // 1 stands for a failed exchange and 0 for a successful one. The toasts are taken once for
    // both events, which also checks their order.
    sendStateEvent(BurningCrusadeConst::STATE_EVENT.SELL_BATCH_RESPONSE, 1);
    sendStateEvent(BurningCrusadeConst::STATE_EVENT.SELL_BATCH_RESPONSE, 0);
    EXPECT_THAT(shown.takeToasts(), ElementsAre("兑换失败", "兑换成功"));
}

TEST_F(ExchangeStores, AGuideStepScrollsTheShownStoreOnlyWhenItAsksForAnItem) {
    open(STORETYPE::BURN, "lev: 40");
    const Common::CircleListView& list = *dynamic_cast<Mall::ExchangeStoreView&>(*panel().currentView()).listView();
    const std::string lastGoods = "410007";  // in the eighth of nine rows
    // These targets must leave the list at its first row even though an item is named with them;
    // only target 2 scrolls to the item.
    for (const int index : {1, 3, 4}) {
        panel().getGuideTargetByChildIndex({{index}, lastGoods});
        EXPECT_EQ(list.getCurShowIndex(), 1) << "target " << index;
    }
    EXPECT_THAT(panel().getGuideTargetByChildIndex({{2}, lastGoods}), SizeIs(1));
    EXPECT_GT(list.getCurShowIndex(), 1);
}

TEST_F(ExchangeStores, AShortExpeditionCurrencyOffersTheExpeditionAndClosesThePanel) {
    open(STORETYPE::BURN, "lev: 22 yz_copper1: 10");
    // The good costs 25 and the player has 10.
    panel().currentView()->getTargetItemByIndex(101002)->activate();
    EXPECT_EQ(shown.boxText(), "暗影之沙不足，是否前往燃烧远征获取");
    // Answer 1 accepts the offer. The step after it lets the panel go and the expedition's screen
    // come up before both are looked for.
    shown.answer(1);
    step();
    EXPECT_EQ(fw::findView<Mall::UniversalShopPanel>(), nullptr);
    EXPECT_NE(fw::getViewByName(BURNING_CRUSADE_VIEW.name), nullptr);
}

/// A good carries its shop's money icon, and names the currency of the shop with that icon, not of the shop with
/// that type.
TEST_F(ExchangeStores, AShortGoodNamesTheCurrencyOfItsMoneyIcon) {
    // The table must be written before the store opens. Its types and icons are crossed on
    // purpose: the shop of type 1 has icon 2 and 金沙, the shop of type 2 has icon 1 and 银沙. Looking
    // up the good's icon 2 as a type would therefore name 银沙.
    writeFile("res/tables/t_burn_crusade_shop_table.tsv",
              "type\tneed_level\titem_list\tshop_name\tcfg_money_icon_id\tcfg_money_name\tcfg_copy_name\n"
              "1\t1\t[[101002,25,1,17,1]]\t\"甲\"\t2\t\"金沙\"\t\"甲\"\n"
              "2\t1\t[[102002,15,1,18,1]]\t\"乙\"\t1\t\"银沙\"\t\"乙\"\n");
    // The good costs 25 and yz_copper1 holds 100, so the box can appear only if the 10 of
    // yz_copper2 are what counts.
    open(STORETYPE::BURN, "lev: 22 yz_copper1: 100 yz_copper2: 10");
    panel().currentView()->getTargetItemByIndex(101002)->activate();
    EXPECT_EQ(shown.boxText(), "金沙不足，是否前往燃烧远征获取");
}

TEST_F(ExchangeStores, CampaignExchangesAndTheirAnswers) {
    // 12 medals at 5 each cover two exchanges, which is what the test asks for.
    pushItems({{.lowId = 1, .templateId = HUNTER_MEDAL, .amount = 12}});
    open(STORETYPE::CAMPAIGN, "lev: 10");
    EXPECT_TRUE(showsText("需要主角40级"));
    slot(1, 1).button->activate();
    step(0.5);
    EXPECT_TRUE(showsText("是否花费5个猎人勋章兑换1个1星进化石"));
    tap("BtnPlus");
    tap("btn_ok");
    EXPECT_THAT(sentTexts<p16::cs_16016>(), ElementsAre("stage: 1 id: 317001 count: 2"));
    // A refusal is told by its reason, while a success carries none. The answers are pushed
    // without a new exchange before each.
    const std::vector<std::pair<std::string, std::string>> answers = {
        {"result: false reason: 2", "需要的兑换物品不够"},
        {"result: false reason: 1", "该层未开启（等级，猎手大厅对应章节未通关）"},
        {"result: true", "兑换成功"},
    };
    for (const auto& [answer, text] : answers) {
        push<p16::sc_16016>(answer);
        EXPECT_THAT(shown.takeToasts(), ElementsAre(text)) << answer;
    }
}

// Beside a price that the medals do not cover the button looks grey, as beside the red price, until they do; a tap on
// it still asks whether to go and earn more.
TEST_F(ExchangeStores, AButtonBesideAPriceTheBalanceMissesIsGreyAndStillAsks) {
    pushItems({{.lowId = 1, .templateId = HUNTER_MEDAL, .amount = 3}});
    open(STORETYPE::CAMPAIGN, "lev: 10");
    const Mall::ExchangeSlot& stone = slot(1, 1);
    EXPECT_EQ(stone.value->text(), "5");
    EXPECT_FALSE(stone.button->isBright()) << "3 of 5";
    // The grey look does not disable the button, so it must still react.
    stone.button->activate();
    step(0.5);
    EXPECT_EQ(shown.boxText(), "猎人勋章不足，是否前往战役副本，获取猎人勋章");
    // Answer 2 declines the offer, so the store stays open for the push that follows.
    shown.answer(2);
    // The same `lowId` makes this a change of the stack already held: 12 medals in place of 3.
    pushItems({{.lowId = 1, .templateId = HUNTER_MEDAL, .amount = 12}});
    step(0.5);
    // The slot is looked up again and not read through `stone`, which refers into a row that the
    // push could have replaced.
    EXPECT_TRUE(slot(1, 1).button->isBright()) << "12 of 5";
}

// A search leaves the selected store only when that store has no match. The texts run from one
// that several stores share to ones found in a single store, so the panel first stays and then
// moves twice.
TEST_F(ExchangeStores, ASearchStaysOnTheSelectedStoreWhenItMatches) {
    open(STORETYPE::ALTAR, "lev: 60");
    search("万能碎片");  // the altar and the friendship store sell it
    EXPECT_EQ(panel().currentView()->name(), "AltarStoreView");
    search("碎片");  // the apple store too
    EXPECT_EQ(panel().currentView()->name(), "AltarStoreView");
    search("金币袋");  // only the crystal store
    EXPECT_EQ(panel().currentView()->name(), "CrystalStoreView");
    search("美杜莎");  // only the apple store
    EXPECT_EQ(panel().currentView()->name(), "AppleStoreView");
    EXPECT_TRUE(showsText("美杜莎碎片"));
    // The apple store does sell 金币, so its absence shows that the list is filtered and not merely
    // scrolled.
    EXPECT_FALSE(showsText("金币")) << "only the matches";
}

/// The titles of the tabs under `node` that show their notice mark.
std::vector<std::string> markedTabs(const pf::Node& node) {
    std::vector<std::string> marked;
    for (const pf::NodePtr& child : node.children()) {
        const auto notice = child->findChild<pf::Node>(UiFactory::NOTICE_WIDGET_NAME);
        // A tab counts only if it is a label with the mark as its direct child. The mark may exist
        // but be hidden, so its visibility is tested too.
        if (const auto label = std::dynamic_pointer_cast<pf::Label>(child); label && notice && notice->isVisible())
            marked.push_back(label->text());
        // Labels can lie at any depth, so the search goes on below every child, marked or not. A
        // parent's title comes before those beneath it.
        const std::vector<std::string> below = markedTabs(*child);
        marked.insert(marked.end(), below.begin(), below.end());
    }
    return marked;
}

TEST_F(ExchangeStores, ASearchMarksTheOtherStoresWithMatchesUntilATabIsChosen) {
    open(STORETYPE::APPLE, "lev: 60");
    search("碎片");
    EXPECT_EQ(panel().currentView()->name(), "AppleStoreView") << "the store shown has some";
    // The match is exact, so it also proves that the shown store, which has matches of its own,
    // carries no mark.
    EXPECT_THAT(markedTabs(*panel().child("bg/tabs")), UnorderedElementsAre("祭坛商店", "好人商店"));
    tap("祭坛商店");
    step(1);
    search("金币");
    EXPECT_EQ(panel().currentView()->name(), "CrystalStoreView") << "the altar store has none";
    // Crystal and apple store both match. The panel moves to the first and marks only the second,
    // and the marks of the earlier search are gone.
    EXPECT_THAT(markedTabs(*panel().child("bg/tabs")), ElementsAre("苹果园商店"));
    // This tab has no mark itself, so choosing it shows that any choice clears the marks of the
    // others.
    tap("好人商店");
    step(1);
    EXPECT_THAT(markedTabs(*panel().child("bg/tabs")), IsEmpty());
}

TEST_F(ExchangeStores, TheCloseButtonClosesTheOtherScreensTooButAGuideClosesOnlyThePanel) {
    signIn("lev: 30");
    // Returns whether the panel and then the pack screen are still open. A guide activates the
    // button directly, while the other run taps it as a finger would.
    const auto closeFrom = [this](bool byGuide) {
        PACK_VIEW.open();
        UNIVERSAL_SHOP_PANEL.open();
        step(1);
        const pf::WidgetPtr close = panel().getGuideTargetByChildIndex({{3}}).at(0);
        byGuide ? close->activate() : tap("closeBtn");
        step(0.2);
        return std::pair(UNIVERSAL_SHOP_PANEL.find() != nullptr, PACK_VIEW.find() != nullptr);
    };
    EXPECT_EQ(closeFrom(true), std::pair(false, true));
    EXPECT_EQ(closeFrom(false), std::pair(false, false));
}

}  // namespace
}  // namespace gm
