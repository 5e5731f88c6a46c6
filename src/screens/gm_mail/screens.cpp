// Fills the route of the suggestion form.
#include "model/core/screen_registry.h"
#include "screens/gm_mail/gm_mail_view.h"

namespace gm {

void registerGmMailScreens() {
    screens().add<GMMail::GMMailView>(GM_MAIL_VIEW);
}

}  // namespace gm
