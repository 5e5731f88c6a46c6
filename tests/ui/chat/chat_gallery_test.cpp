/*
 * Fills a sheet of paper with icons or chat bars and saves a picture of it, without comparing
 * values itself. The fixture puts the sheet on the stage when it is built; each test adds its
 * widgets, lets time pass with a step and then saves the picture under a name. The chat lines go
 * into the shared chat data before the bars that show them are added.
 */
#include "framework/game/state.h"
#include "model/chitchat/chitchat_data_proxy.h"
#include "platform/layout/layout.h"
#include "support/ui/ui_test.h"
#include "ui/chat/chat_bar.h"
#include "ui/icons/arena_icon.h"
#include "ui/icons/union_icon.h"
#include "ui/text/rich_text_field.h"

namespace {

using gm::Chitchat::ChatLine;
namespace WIRE = gm::Chitchat::WIRE_CHANNEL;

struct SocialGallery : test::UiGalleryTest {
    SocialGallery() { stage().addChild(page); }

    void say(ChatLine line) {
        // The counter goes up before its use, so the first line is sent at 1001 and no two lines
        // of a test share a time.
        line.sendTime = ++time;
        fw::getDataProxy<gm::Chitchat::ChitchatDataProxy>().pushRecentReceiveMsgList(
            std::make_shared<ChatLine>(std::move(line)));
    }

    pf::WidgetPtr page = pf::buildElement("paper 1136x640");
    int time = 1000;
};

TEST_F(SocialGallery, BadgesAndEmblems) {
    for (int iconId = 1; iconId <= 6; ++iconId) {
        const auto big = page->add<gm::Union::UnionIcon>();
        big->setIconId(iconId);
        big->setDesc(std::string(iconId % 2 ? "星" : "岚"));
        big->setPosition(80 + 100 * iconId, 560);
        const auto small = page->add<gm::Union::UnionIcon>(false);
        small->setIconId(iconId);
        small->setDesc("星");
        small->setPosition(80 + 100 * iconId, 480);
    }
    int column = 0;
    for (int cups : {100, 500, 1000, 3000, 20000, 100000, 200000}) {
        const auto emblem = page->add<gm::Arena::AreanIcon>();
        emblem->setSource(cups);
        // The column goes up after its use: the seven emblems stand at x 100, 220 and so on to
        // 820, which leaves 960 free for the badge.
        emblem->setPosition(100 + 120 * column++, 380);
    }
    const auto badge = page->add<gm::Arena::AreanIcon>(true);
    badge->setSource(2450);
    badge->setPosition(960, 380);
    gm::Union::UnionIconList::show(620, 40, {});
    step(0.5);
    test::saveToGallery("toolkit_badges");
}

TEST_F(SocialGallery, ChatBars) {
    // This line and the APPLE one name no sender, while the others carry a role id and a nickname,
    // so the bars are given both kinds.
    say({.type = WIRE::WORLD, .content = "服务器将于今晚二十四点维护，请提前下线"});
    say({.type = WIRE::WORLD, .roleId = {0, 5}, .nickName = "林间风", .content = "有人一起打世界BOSS吗#01"});
    say({.type = WIRE::UNION, .roleId = {0, 6}, .nickName = "小雨", .content = "会长今晚上线吗", .voiceId = 3});
    say({.type = WIRE::APPLE, .content = "苹果园里又结出了新果子"});
    say({.type = WIRE::PRIVATE, .roleId = {0, 7}, .nickName = "#R落霞#n", .content = "谢谢你昨天帮忙"});
    say({.type = WIRE::WORLD, .roleId = {0, 8}, .nickName = "铁砧老陈", .content = "唉，升阶卷轴又不够用了"});
    say({.type = WIRE::WORLD, .roleId = {0, 9}, .nickName = "青石小径", .content = "好耶！终于升到二十级了#01"});
    const auto full = page->add<pf::Node>();
    full->add<gm::ChatPlugin>(gm::ChatPlugin::Options{.isMainView = true});
    const auto compact = page->add<pf::Node>();
    compact->setPosition(560, 0);
    compact->add<gm::ChatPlugin>(gm::ChatPlugin::Options{});
    step(0.6);
    test::saveToGallery("toolkit_chat_bars");
}

}  // namespace
