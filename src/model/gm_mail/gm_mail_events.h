// The state events between the suggestion form and its command.
#pragma once

#include "framework/events/event.h"
#include "model/gm_mail/gm_mail_data_proxy.h"

namespace gm {

struct GMMailEvents : fw::EventTable {
    constexpr GMMailEvents() : EventTable("GMMAIL_EVENT") {}

    Key<GMMail::Suggestion> SENT_GMMAIL_MESSAGE{this, "SENT_GMMAIL_MESSAGE"};
    Key<> SENT_GMMAIL_MESSAGE_RESULT{this, "SENT_GMMAIL_MESSAGE_RESULT"};
    Key<> GET_GMMMAIL_COMPLAIN_COUNT{this, "GET_GMMMAIL_COMPLAIN_COUNT"};
};

inline const GMMailEvents GMMAIL_EVENT;

}  // namespace gm
