/*
 * Takes the mail form twice: as it opens, and with title and text typed into the tapped fields.
 */
#include "gallery/entry.h"
#include "model/gm_mail/gm_mail_routes.h"

namespace gm {

GALLERY(GM_MAIL_VIEW) {
    GM_MAIL_VIEW.open();
}

GALLERY(GM_MAIL_VIEW, "written") {
    GM_MAIL_VIEW.open();
    tap("title");
    pilot::type("希望增加公会副本");
    tap("contentlabel");
    pilot::type("公会成员一起打的副本太少了，希望能多一些需要配合的玩法，奖励可以是公会贡献。");
}

}  // namespace gm
