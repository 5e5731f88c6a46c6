// Fills the routes of marriage.
#include "model/core/screen_registry.h"
#include "model/marry/marry_routes.h"
#include "screens/marry/console_view.h"
#include "screens/marry/couple_view.h"
#include "screens/marry/divorce_view.h"
#include "screens/marry/invite_view.h"
#include "screens/marry/request_view.h"
#include "screens/marry/response_view.h"

namespace gm {

// Pairs each view class with the route it belongs to. ResponseView passes its route's name to its
// base class, so the pair here must match that constructor, which also needs a Proposal to be
// built.
void registerMarryScreens() {
    screens().add<Marry::ConsoleView>(MARRY_CONSOLE_VIEW);
    screens().add<Marry::DivorceView>(MARRY_DIVORCE_VIEW);
    screens().add<Marry::ResponseView>(MARRY_RESPONSE_VIEW);
    screens().add<Marry::RequestView>(MARRY_REQUEST_VIEW);
    screens().add<Marry::InviteView>(MARRY_INVITE_VIEW);
    screens().add<Marry::CoupleView>(MARRY_COUPLE_VIEW);
}

}  // namespace gm
