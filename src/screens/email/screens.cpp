// Fills the route of the mailbox.
#include "model/core/screen_registry.h"
#include "screens/email/email_view.h"

namespace gm {

void registerEmailScreens() {
    screens().add<Email::EmailView>(EMAIL_VIEW);
}

}  // namespace gm
