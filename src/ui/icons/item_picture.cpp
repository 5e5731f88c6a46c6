/*
 * Leads from an item template to its icon id and on to a picture that the cache knows. The two
 * failures differ: an unknown template gives an empty name, while a missing picture is logged and
 * replaced by "1.png".
 */
#include "ui/icons/item_picture.h"

#include "model/pack/check_item.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/render/pictures.h"
#include "tables/t_item_template_table.h"

namespace gm::Pack::CheckItem {

std::string checkTexture(int id) {
    const tables::ItemTemplate* row = findTemplate(id);
    return row ? getTextureById(row->icon) : "";
}

std::string getTextureById(const std::string& iconId) {
    for (const char* extension : {".jpg", ".png"}) {
        if (pf::Engine::current().pictures().find(iconId + extension)) return iconId + extension;
    }
    pf::log("CheckItem", "************【ERROR】************：" + iconId + ".png找不到！！！");
    return "1.png";
}

}  // namespace gm::Pack::CheckItem
