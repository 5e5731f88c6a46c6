// Saves build/gallery/widgets.png: the theme's templates and every kind of widget in one window.
#include "support/gallery.h"

#include "platform/skeleton/skeleton.h"
#include "platform/widgets/check_box.h"
#include "support/widget_rig.h"

namespace pf {
namespace {

// Nested arrays are nested widgets. A repeat or each builds an element several times, with {i} or
// {it} filled in for each copy. The seven cards of 96 need at least 672, more than the design
// height of 640, so the list is shown cut off as a scrolling one is.
constexpr const char* SAMPLER = R"(["screen", "backdrop", "dim",
  ["page #frame '星岚奇谭' row gap=16",
    ["col 304x*",
      ["well #stage *x248", "ribbon '见习勇者' 256x52 @t", "digits '12345' @b", "prev @l", "next @r"],
      "heading '角色属性'",
      ["row *x", "label '生命'", ["bar.red *x percent=80", "label.light '800 / 1000' font=16"]],
      ["row *x", "label '法力'", "bar.blue *x percent=45"],
      ["row *x", "label '经验'", "bar.green *x percent=15"],
      ["row *x gap=20", "minus", "slider *x percent=60", "plus"],
      "space",
      ["row *x justify=spread", ["cell 72x72 repeat=2", "label.light '{i}0' font=16 @br:8,4"], ["cell 72x72", "highlight", "dot"], "help"]],
    ["col *x* gap=0 align=start",
      ["row gap=4 pad=8,0", "tab '全部' selected 112x", "tab '{it}' each=道具,装备 112x"],
      ["well", ["list",
        ["card *x96 row repeat=7 gap=12", "cell 72x72",
          ["col *x align=start gap=4", "label.big '星辉宝箱 {i}'", "label.note '打开可获得奖励'"],
          "button.small.green '领取'"]]]],
    ["col 304x*",
      ["paper *x col align=start", "label *x '星岚大陆的雾气又升起来了。Heroes wanted: 带上伙伴，出发吧！'",
        ["row *x", "label '战斗力'", "label.value '98,765'", "space", "plate 104x '3 / 10'"]],
      "edit '请输入名字' *x", "edit #typed *x",
      ["row *x justify=spread", "check '音乐' selected", "radio '男' selected", "radio '女'"],
      ["tip *x80", "label '每日五点刷新'"],
      "space",
      ["grid cols=2", "button '确定'", "button.blue '取消'", "button.red '出售'", "button '未开放' disabled"]]]])";

class GalleryTest : public ::test::GalleryWindow, public test::WidgetRig {
protected:
    // The gallery window has to stay the first base: bases are built in the order they are
    // declared, and the rig is handed the window's address.
    GalleryTest() : WidgetRig(&window) {}
};

TEST_F(GalleryTest, EveryWidgetInOneWindow) {
    const auto root = show(SAMPLER);
    const NodePtr stage = root->child("frame/stage");
    const auto effect = stage->add<Skeleton>("fx/theme_aura/theme_aura.ExportJson");
    const auto model = stage->add<Skeleton>("character/811600/811600_a/811600_a.ExportJson");
    // Both skeletons share one spot in the middle of the stage; the effect was added first, so the
    // model stands in front of it.
    for (const auto& skeleton : {effect, model}) skeleton->setPosition(stage->width() / 2, 66);
    effect->playIndex(0);
    model->play("stand");
    // Only the second edit box is typed into, so the picture shows one with text and one with its
    // placeholder.
    pilot::tap("typed");
    pilot::type("云游的剑客");
    // Lets the animations get past their first frame before the picture is saved.
    run(0.4);

    EXPECT_THAT(pilot::auditLayout(), testing::IsEmpty());
    ::test::saveToGallery("widgets");
}

}  // namespace
}  // namespace pf
