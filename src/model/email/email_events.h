// The events of the mail. All but the first are state events.
#pragma once

#include "framework/events/event.h"
#include "model/email/email_vo.h"

namespace p21 {
class sc_21003;
class sc_21004;
class sc_21005;
class sc_21006;
}  // namespace p21

namespace gm {

struct EmailEvents : fw::EventTable {
    constexpr EmailEvents() : EventTable("EMAIL_EVENT") {}

    Key<> GET_EMAIL_MESSAGE{this, "GET_EMAIL_MESSAGE"};  ///< the request goes out five seconds later
    Key<> GET_EMAIL_MESSAGE_RESULT{this, "GET_EMAIL_MESSAGE_RESULT"};
    Key<> EMAIL_NOT_READ{this, "EMAIL_NOT_READ"};
    Key<bool> MAIL_INVITE_NOTE{this, "MAIL_INVITE_NOTE"};  ///< whether some mail is unread

    // The mailbox's requests, by mail id, and their answers.
    Key<std::vector<Id64>> MAIL_FETCH_ATTACHMENTS{this, "MAIL_FETCH_ATTACHMENTS"};
    Key<Id64> MAIL_READ{this, "MAIL_READ"};
    Key<std::vector<Id64>> MAIL_DELETE{this, "MAIL_DELETE"};
    Key<Email::EmailMessage> MAIL_SEND{this, "MAIL_SEND"};
    Key<p21::sc_21006> MAIL_FETCH_ATTACHMENTS_RESULT{this, "MAIL_FETCH_ATTACHMENTS_RESULT"};
    Key<p21::sc_21003> MAIL_READ_RESULT{this, "MAIL_READ_RESULT"};
    Key<p21::sc_21004> MAIL_DELETE_RESULT{this, "MAIL_DELETE_RESULT"};
    Key<p21::sc_21005> MAIL_SEND_RESULT{this, "MAIL_SEND_RESULT"};
};

inline const EmailEvents EMAIL_EVENT;

}  // namespace gm
