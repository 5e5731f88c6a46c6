// The starter pack holds the pictures that its tables name.
#include "content_fixture.h"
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

}  // namespace
}  // namespace tables
