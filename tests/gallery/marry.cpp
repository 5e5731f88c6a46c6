// The proposal's voice preview and the empty friend picker are pictured by tests/screens/marry.
#include "gallery/entry.h"
#include "model/marry/marry_routes.h"
#include "screens/marry/couple_view.h"
#include "support/app/rows.h"

namespace gm {

GALLERY(MARRY_CONSOLE_VIEW) {
    MARRY_CONSOLE_VIEW.open();
}

GALLERY(MARRY_DIVORCE_VIEW) {
    MARRY_DIVORCE_VIEW.open({DivorceArgs::DIVORCE});
}

GALLERY(MARRY_DIVORCE_VIEW, "cancel") {
    MARRY_DIVORCE_VIEW.open({DivorceArgs::CANCEL_DIVORCE});
}

GALLERY(MARRY_DIVORCE_VIEW, "handle") {
    MARRY_DIVORCE_VIEW.open({DivorceArgs::HANDLE_DIVORCE});
}

GALLERY(MARRY_REQUEST_VIEW) {
    MARRY_REQUEST_VIEW.open();
}

GALLERY(MARRY_INVITE_VIEW) {
    MARRY_INVITE_VIEW.open();
    awaitText("林间鹿");
}

// Married to the resident who accepts, five seconds after the proposal.
GALLERY(MARRY_COUPLE_VIEW) {
    MARRY_REQUEST_VIEW.open();
    tap("选择好友");
    awaitText("林间鹿");  // 月下弦 would say no
    test::tapInRowOf("林间鹿", "frame/btninvite");
    step(0.5);
    tap("sendBtn");
    tap("btn_ok");
    awaitText("成功获得结婚戒指", 15);
    step(40);  // the roses fall
    MARRY_COUPLE_VIEW.open();
    await("the models", [] {
        const auto* view = MARRY_COUPLE_VIEW.find<Marry::CoupleView>();
        return view && view->hasModels();
    });
}

GALLERY(MARRY_RESPONSE_VIEW) {
    MARRY_RESPONSE_VIEW.open({.friend_id = {0, 1020},
                              .friend_name = "北境守望",
                              .ring_templateId = 900002,
                              .txt = "初见你时，星岚正好。愿与你同看这世间风景。",
                              .voiceid = 7,
                              .voicelen = 6});
    closes = false;  // only an answer closes it
}

}  // namespace gm
