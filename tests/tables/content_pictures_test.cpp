// The starter pack holds the pictures that its tables name.
#include "content_fixture.h"
#include "platform/render/image_files.h"
#include "tables/t_function_pic_table.h"
#include "tables/t_item_template_table.h"
#include "tables/t_partner_template_table.h"
#include "tables/t_system_open_template_table.h"

namespace tables {
namespace {

class ContentPicturesTest : public ContentTest {
protected:
    /// In a sheet of that folder, such as the sheets of one icon each.
    bool hasFrameIn(const std::string& folder, const std::string& frame) const {
        const auto at = _index.find("\n" + frame + "\t");
        return at != std::string::npos && _index.compare(at + frame.size() + 2, folder.size(), folder) == 0;
    }

private:
    std::string _index = "\n" + files.require("sheet_index.txt");
};

TEST_F(ContentPicturesTest, EveryItemHasAnIcon) {
    const std::string folder = "icon/item/";
    for (const auto* item : data.all<ItemTemplate>()) {
        EXPECT_TRUE(hasFrameIn(folder, item->icon + ".jpg") || hasFrameIn(folder, item->icon + ".png"))
            << item->template_id;
    }
}

TEST_F(ContentPicturesTest, EveryHeroHasAHead) {
    for (const auto* hero : data.all<PartnerTemplate>()) {
        EXPECT_TRUE(hasFrameIn("icon/head/", hero->portrait + ".png")) << hero->id;
    }
}

TEST_F(ContentPicturesTest, EveryUnlockHasAnIconAndACaption) {
    std::vector<std::string> names;
    for (const auto* row : data.all<FunctionPic>())
        names.insert(names.end(), {row->open_pic_name, row->open_txt_pic_name});
    for (const auto* row : data.all<SystemOpenTemplate>()) {
        if (!row->viewIconName.empty()) names.insert(names.end(), {row->viewIconName, row->viewIconTxtName});
    }
    for (const std::string& name : names) {
        EXPECT_THAT(files.require("ui/functionopenicon.plist"), testing::HasSubstr(">" + name + ".png<"));
    }
}

// The evolution stone that a scene finds on the way is drawn as the grey rock of its item's icon, which every reward
// screen shows, not as a blue crystal.
TEST_F(ContentPicturesTest, TheStoneFoundOnTheWayIsTheGreyRockOfItsIcon) {
    const pf::Pixels stone = pf::readPng(files.require("fx/400008_a/400008_a.png"), 4096);
    double sums[3] = {}, alphas = 0;
    for (std::size_t at = 0; at + 3 < stone.rgba.size(); at += 4) {
        if (stone.rgba[at + 3] < 128) continue;
        for (int channel = 0; channel < 3; ++channel) sums[channel] += stone.rgba[at + channel];
        alphas += stone.rgba[at + 3];
    }
    ASSERT_GT(alphas, 0);
    const auto [least, most] = std::minmax({sums[0], sums[1], sums[2]});
    EXPECT_LT((most - least) / alphas, 0.2) << "its colours lean towards one hue";
}

}  // namespace
}  // namespace tables
