/*
 * Opens the material list with five handmade elements and checks their order, the title for each
 * kind of position, and that a tap hands one element back and closes the list. The fixture's
 * open() supplies the elements and a callback that writes each chosen template id to chosen, so
 * the tests read the outcome from there and from whether the route is still open.
 */
#include "screens/totem/material_list.h"
#include "model/totem/totem_routes.h"
#include "pilot/driver/screen.h"
#include "support/app/town_test.h"

namespace gm {
namespace {

using namespace testing;

struct ElementList : test::TownTest {
    static Pack::ItemPtr element(int templateId, int quality) {
        auto item = std::make_shared<Pack::ItemVO>();
        item->templateId = templateId;
        item->amount = 2;
        item->quality = quality;
        return item;
    }

    Totem::MaterialList& open(int raceOrCommon) {
        TOTEM_MATERIAL_LIST.open(
            {.materialList = {element(500007, 2), element(500001, 1), element(500006, 2), element(500004, 4),
                              element(500002, 1)},
             .raceOrCommon = raceOrCommon,
             .selectedCallback = [this](const Pack::ItemVO& item) { chosen.push_back(item.templateId); }});
        step(1);
        return *TOTEM_MATERIAL_LIST.find<Totem::MaterialList>();
    }

    std::vector<int> chosen;
};

TEST_F(ElementList, ListsTheBestFirstTwoARowAndHandsBackTheOneTouched) {
    auto& list = open(1);
    std::vector<int> order;
    for (const auto& item : list.items()) order.push_back(item->templateId);
    // Quality falls first, then the template id rises: 500004 has quality 4, 500006 and 500007
    // have 2, 500001 and 500002 have 1.
    EXPECT_THAT(order, ElementsAre(500004, 500006, 500007, 500001, 500002));
    EXPECT_TRUE(showsText("种族元素"));
    EXPECT_FALSE(list.getTargetItemByIndex(999999));

    tap("element_500007");
    EXPECT_THAT(chosen, ElementsAre(500007));
    EXPECT_FALSE(TOTEM_MATERIAL_LIST.isOpen());
}

TEST_F(ElementList, ACommonPositionsListIsTitledSo) {
    open(0);
    EXPECT_TRUE(showsText("普通元素"));
    tap("ButtonClose");
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace gm
