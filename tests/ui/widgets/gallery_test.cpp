/*
 * Lays out sample pages of the shared widgets and saves a picture of each to the gallery, with
 * some checks of text and layout beside it. The fixture first writes small layout files, from
 * which the page, the list rows and the menu rows are then loaded. Tests add widgets with put() or
 * the widgets' own show and add calls, let time pass where something moves, and then save. The
 * menus, tips and pickers are also run through the layout audit, which has to come back empty.
 */
#include <cmath>

#include "pilot/driver/screen.h"
#include "platform/layout/layout.h"
#include "support/ui/ui_test.h"
#include "ui/choices/button_list.h"
#include "ui/choices/drop_down_list.h"
#include "ui/choices/radio_groups.h"
#include "ui/choices/tab_group.h"
#include "ui/gauges/progress_bar.h"
#include "ui/gauges/stars.h"
#include "ui/gauges/timer_text.h"
#include "ui/gauges/treasure_box.h"
#include "ui/gauges/value_change_bar.h"
#include "ui/icons/hero_icon.h"
#include "ui/icons/hero_type_icon.h"
#include "ui/lists/drop_down_menu.h"
#include "ui/lists/fold_menu.h"
#include "ui/lists/row_list.h"
#include "ui/lists/scroll_bar.h"
#include "ui/motion/curve_move.h"
#include "ui/motion/queue_pool.h"
#include "ui/pickers/number_picker.h"
#include "ui/pickers/wipe_number_picker.h"
#include "ui/tips/item_info_box.h"
#include "ui/tips/simple_tip.h"
#include "ui/tips/string_tip.h"

namespace gm {
namespace {

using Common::NumberPicker;

// Looks its label up once when the row is made, so filling the row again only changes the text.
// The name must match "#name" in sample_row.json.
struct RankRow {
    explicit RankRow(pf::Widget& item) : name(item.child<pf::Label>("name")) {}
    std::shared_ptr<pf::Label> name;
};

struct Gear {
    std::string title;
    std::vector<std::string> items;
};

/// A fold menu's row: a title that lights while unfolded, or a card with a name that turns orange while selected.
struct GearTitle : Common::UIMenuItem {
    GearTitle() : UIMenuItem(pf::buildElement("button 220x52 tab_btn_3.png")) {}
    // The cast relies on the root of the element given to the base class being a button.
    void setData(const Gear& gear) { ui()->shared<pf::Button>()->setTitle(gear.title); }
    void showSelected(bool selected) override {
        ui()->shared<pf::Button>()->setPicture(selected ? "tab_btn_4.png" : "tab_btn_3.png");
    }
};
struct GearRow : Common::UIMenuItem {
    // This loads a file that the gallery fixture writes, so a row can only be made once that
    // fixture exists.
    GearRow() : UIMenuItem(pf::loadLayout("ui/sample_menu_row.json")) {}
    void setData(const std::string& name) { label().setText(name); }
    void showSelected(bool selected) override {
        label().setTextColor(selected ? pf::Color(214, 96, 18) : pf::Color(96, 57, 28));
    }
    pf::Label& label() const { return *ui()->child<pf::Label>("name"); }
};

struct WidgetGallery : test::UiGalleryTest {
    WidgetGallery() {
        // The files have to exist before the first loadLayout, both the one below and those made
        // later by lists and menus.
        writeFile("ui/sample_page.json", R"(["screen", "backdrop", "page '控件'"])");
        writeFile("ui/sample_row.json", R"(["card 280x64 row", "label #name *x left", "button.small.blue '挑战'"])");
        writeFile("ui/sample_menu_row.json", R"(["card 220x48", "label #name 180x left"])");
        stage().addChild(pf::loadLayout("ui/sample_page.json"));
    }

    // The position has a fixed type, so callers may write it as a bare {x, y}. The other arguments
    // are deduced, which a bare brace list does not allow, so callers must spell out types such as
    // TabGroup::Names{...}.
    template <class T, class... Args>
    std::shared_ptr<T> put(pf::Vec2 position, Args&&... arguments) {
        auto node = stage().add<T>(std::forward<Args>(arguments)...);
        node->setPosition(position);
        return node;
    }

    void putList() {
        const auto holder = put<pf::Panel>({200, 64}, pf::Size(280, 440));
        const auto list = Common::RowList<RankRow>::addTo(
            *holder, {.layout = "ui/sample_row.json",
                      .count = [] { return 20; },
                      .fill = [](RankRow& row, int index) { row.name->setText("第" + std::to_string(index) + "名"); }});
        list->jumpToItemByIndex(3, 20);
        const auto bar = pf::make<BaseScrollBar>(pf::Vec2(4, 0), pf::ScrollDirection::Horizontal, true);
        bar->initBg();
        bar->setTarget(list);
    }

    void putGauges() {
        const auto bar = put<Util::UIProgressBar>(
            {720, 470}, Util::ProgressBarConf{.fro = "progress_lv.png", .bgr = "progress_di.png", .fontStyle = 4});
        bar->setBarSize({400, 27});
        bar->setPercent(62.5);
        for (const int change : {12, -3}) {
            const auto changing = put<Util::UIValueChangeBar>({640, change > 0 ? 425 : 385});
            // The bar gets the value after the change: 20 + 12 = 32 of 40 for the gain and 20 - 3
            // = 17 of 40 for the loss.
            changing->progressBar().setValue(20 + change, 40);
            changing->setChangeValue(change);
        }
        put<pf::Image>({640, 345}, "progress_di.png");
        // The ProgressBar object lives for this statement only; its image stays because put()
        // added it to the stage. It shares the position of the background put just before it.
        Common::ProgressBar(put<pf::Image>({640, 345}, "progress_hong.png")).setPercent(0.4);
        put<Util::UIStar>({770, 345}, 5)->setOpen(3);
        put<Util::UIStar>({930, 345}, 4)->setGray(2);
        put<Util::UITimerTxt>({1020, 440}, 10);
        using Box = Util::UITreasureBox;
        for (const auto state : {Box::STATE_DISABLE, Box::STATE_UNOPEN, Box::STATE_FULL, Box::STATE_EMPTY}) {
            // The place follows from the state's numeric value, not from its order in the list, so
            // two states with equal values would cover each other.
            const pf::Vec2 place{380 + 96 * state, 260};
            const auto glow = put<pf::Image>(place, "heroroad_guang.png");
            // The image is put without a picture name, and the box object is gone after this
            // statement; what the page shows is what setState leaves on the two images.
            Box(put<pf::Image>(place), glow).setState(state);
        }
    }

    // Takes the common base, so that both kinds of picker can go through the same steps. Closing
    // comes last, so that the next picker's "BtnPlus" is not looked up beside this one's.
    void savePicker(const std::shared_ptr<Common::PickerDialog>& picker, const std::string& name) {
        picker->show();
        tap("BtnPlus");
        test::saveToGallery("toolkit_picker_" + name);
        EXPECT_THAT(pilot::auditLayout(), testing::IsEmpty());
        tap("btn_close");
    }
};

TEST_F(WidgetGallery, ListsChoicesAndGauges) {
    put<TabGroup>({200, 512}, TabGroup::Names{"全部", "装备", "英雄碎片"})->showNotice(2, true);
    put<TabGroup>({116, 504}, TabGroup::Names{"排行", "奖励", "记录"}, TabGroup::VERTICAL)->setSelectedIndex(2);
    const auto races = put<RadioTextGroup>({720, 536}, RadioTextGroup::Texts{"人族", "神族", "魔族"}, [](int) {});
    races->setSelectIndex(1);
    races->showNotice(3, true);
    putList();
    putGauges();
    put<Util::UINumSelect>({510, 64}, 400, 1, 1);
    const auto select = stage().add<DropDownList>(true, 140, nullptr);
    select->setDataList({"按战力", "按等级", "按品质"});
    select->setPos({952, 260});
    // The tap opens the list and nothing is chosen, so the picture shows it unfolded; the second
    // that follows lets it slide out.
    tap("按战力");
    step(1);
    test::saveToGallery("toolkit_widgets");
    EXPECT_TRUE(showsText("第4名"));
}

TEST_F(WidgetGallery, MenusAndMovers) {
    using FoldMenu = Common::UIMenuList<Gear, GearTitle, GearRow>;
    const auto gear = pf::make<FoldMenu>(
        pf::Size(220, 460),
        std::vector<Gear>{{"武器", {"精铁长剑", "短刀", "法杖"}}, {"防具", {"皮甲"}}, {"饰品", {"戒指", "项链"}}});
    gear->defaultGroup = 1;
    gear->defaultItem = 1;
    gear->addToParent(stage(), {48, 64});

    using DropMenu = Util::UIMenuList;
    const auto menu = pf::make<DropMenu>(pf::Size(220, 460));
    const std::vector<std::string> groups{"世界频道", "公会频道", "私聊"};
    // These callbacks hold `groups` by reference, so it must outlive every use of the menu.
    // Indices come in from 1, hence index - 1: title 1 is "世界频道".
    menu->setTitleItem({.getItemNum = [&](int) { return std::ssize(groups); },
                        .getItem = [] { return pf::buildElement("button.blue 220x52"); },
                        .setItemData = [&](pf::Widget& row, int index,
                                           int) { row.shared<pf::Button>()->setTitle(groups[index - 1]); }});
    menu->setMenuItem(
        {.getItemNum = [](int) { return 2; },
         .getItem = [] { return pf::loadLayout("ui/sample_menu_row.json"); },
         .setItemData = [](pf::Widget& row, int index,
                           int) { row.child<pf::Label>("name")->setText(index == 1 ? "屏蔽发言" : "查看记录"); },
         .onClickItem = [](const DropMenu::Click&, pf::Widget&, int) {}});
    menu->addParent(stage(), {308, 64});
    menu->refresh();
    // The rows belong to a title, so one is tapped open before their text is looked for.
    tap("公会频道");
    EXPECT_TRUE(showsText("屏蔽发言"));

    // The first pair names the type, from which the bare braces of the second take theirs.
    for (const auto& [caption, y] : {std::pair("职业", 520), {"生命", 450}})
        put<pf::Label>({620, y}, caption)->setTextColor(pf::Color(96, 57, 28));
    for (int type = 0; type <= 3; ++type) put<Util::UIHeroTypeIcon>({700 + 64.0 * type, 520}, type);
    put<pf::Image>({840, 450}, "progress_di.png");
    // The bar is shared because the queue keeps using it while the steps below run.
    const auto hp = std::make_shared<Common::ProgressBar>(put<pf::Image>({840, 450}, "progress_hong.png"));
    Fight::QueuePool hits(hp);
    hits.initValue(100, 100);
    // The bar starts full at 100 of 100; 70 and 40 are queued one after the other and play out
    // during step(3).
    for (const double value : {70, 40}) hits.pushUpdateValue(value);

    std::vector<Util::UICurveMove::PathPoint> path;
    // The path has 61 points, so its last index is 60. Over it x runs from 600 to 1050, y swings
    // up to 70 either way from 230, and the third value grows from 0.6 to 1.2.
    for (int point = 0; point <= 60; ++point)
        path.push_back({600 + 7.5 * point, 230 + 70 * std::sin(point / 9.5), 0.6 + point / 100.0});
    Util::UICurveMove pages(path, {20, 40, 60}, {.createUi = [this](int, int index) -> pf::NodePtr {
                                return stage().add<Util::UIHeroIcon>(601000 + index, true);
                            }});
    pages.setPage(1);
    step(3);
    test::saveToGallery("toolkit_menus");
    EXPECT_THAT(pilot::auditLayout(), testing::IsEmpty());
}

TEST_F(WidgetGallery, Tips) {
    const auto cell = put<pf::Image>({120, 240}, "theme_cell.png");
    // The box gets a bare pointer, so `cell` is held in a variable until the end of the test.
    Common::ItemInfoBox::newpopup(315003, cell.get());
    Common::StringTip::show(*put<pf::Image>({640, 420}, "theme_help.png"),
                            {.title = "幸运值", .content = "每次召唤增加#G10#n点幸运值，满#Y100#n点必得紫色英雄。"});
    Util::UISimpleTip::show("经验 120/300", {300, 160});
    Util::ButtonList::show(nullptr, {700, 260}, {"查看信息", "加为好友", "邀请组队"});
    // All four tips are opened before any time passes and stand in one picture, so opening one
    // must not close another.
    step(0.5);
    test::saveToGallery("toolkit_tips");
    EXPECT_THAT(pilot::auditLayout(), testing::IsEmpty());
}

TEST_F(WidgetGallery, Pickers) {
    auto picker = pf::make<NumberPicker>(1, 20);
    picker->setItemInfo(315003, 20);
    picker->getInfoLabel()->setText("出售2个英雄挑战卡，可获得200金币");
    savePicker(picker, "item");

    picker = pf::make<NumberPicker>(1, 2);
    picker->setItemInfo(315003);
    // Called for its effect alone; the returned label is not used.
    picker->getInfoLabel();
    picker->setDiscountInfo("总价：200水晶", "160水晶", "限时8折");
    savePicker(picker, "discount");

    picker = pf::make<NumberPicker>(1, 999);
    picker->getInfoLabel(true)->setText("使用2个经验药水");
    const auto exp = picker->getExpComponent();
    exp.currentLv->setText("Lv.12");
    exp.currentExp->setPercent(70);
    exp.futureLv->setText("Lv.14");
    // The future bar belongs to a later level, so 25 after 70 is no step back: Lv.12 at 70 becomes
    // Lv.14 at 25.
    exp.futureExp->setPercent(25);
    savePicker(picker, "exp");

    savePicker(pf::make<Common::WipeNumberPicker>(3), "sweep");
}

}  // namespace
}  // namespace gm
