// Mail: a mailbox for each player, attachments given through the goods rules, and a mail on the hour.
#include <list>

#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/goods.h"
#include "protocol/p21.pb.h"
#include "tables/t_item_template_table.h"

namespace practice {
namespace {

// Stores each player's mails, newest posting first, and answers requests to list, read, collect
// and remove them. Every new mail goes through post, which gives it an id and a time; deliver and
// hourlyPost also push it to a player who is signed in, while mails posted at creation wait for
// the client to list them. The first sign-in starts an hourly chain that then renews itself.
// Attachments stay in the mail after collecting, and the fetched flag is what stops them from
// being given twice.
constexpr int DAY = 24 * 60 * 60;
constexpr int NO_SUCH_MAIL = 1;
constexpr double HOUR = 60 * 60;

// The ids run on from the first, so WELCOME_BODY is 21102 and HOURLY_BODY is 21106; an entry
// inserted in the middle would shift the later ones.
enum TextId { WELCOME_TITLE = 21101, WELCOME_BODY, ARENA_TITLE, ARENA_BODY, HOURLY_TITLE, HOURLY_BODY };

struct Attachment {
    int templateId = 0;
    int count = 1;
    // The strengthening level, which collect applies to equipment only.
    int strengthen = 0;
};

struct Mail {
    Id64 id;
    std::string sender = "星岚驿站";
    Id64 senderId{};  ///< zero for the game's own mails
    std::string title;
    std::string body;
    // Any value but zero makes writeMail send the text ids and parameters, and leave title and
    // body out.
    int titleId = 0;
    int bodyId = 0;
    std::vector<std::string> titleParams;
    std::vector<std::string> bodyParams;
    // Zero asks post to fill in the current time.
    int sentAt = 0;
    bool read = false;
    bool fetched = false;
    std::vector<Attachment> attachments;
};

// Serves two owners: a player's state uses mails, the world's state uses only hourly. A list keeps
// references to a mail valid while others are added or removed, which post and findMail rely on.
struct Mailbox {
    std::list<Mail> mails;
    bool hourly = false;
};

// The returned reference points into the mailbox and holds until that mail is removed. The mailbox
// is ordered by posting, not by sentAt.
Mail& post(Player& player, Mail mail) {
    mail.id = player.world.newId();
    if (mail.sentAt == 0) mail.sentAt = player.world.now();
    return player.state<Mailbox>().mails.emplace_front(std::move(mail));
}

/// An equipment attachment carries its quality, as the item template gives it.
int qualityOf(World& world, const Attachment& attachment) {
    const auto* kind = world.data.find(&tables::ItemTemplate::template_id, attachment.templateId);
    return kind && kind->category_id == EQUIPMENT ? kind->quality : 0;
}

void writeMail(World& world, const Mail& mail, p21::mail_info& wire) {
    mail.id.writeTo(*wire.mutable_mail_id());
    mail.senderId.writeTo(*wire.mutable_sender_id());
    wire.set_sender_nick(mail.sender);
    wire.set_send_date(mail.sentAt);
    wire.set_is_read(mail.read);
    wire.set_is_fetched(mail.fetched);
    // The sender's id decides the type, not the name: a zero id makes a system mail whatever the
    // sender is called.
    wire.set_type(mail.senderId.isZero() ? p21::mail_info::MT_SYSTEM : p21::mail_info::MT_PRIVATE);
    wire.set_is_msgid_type(mail.titleId != 0);
    if (mail.titleId != 0) {
        wire.set_titleid(mail.titleId);
        wire.set_contentid(mail.bodyId);
        for (const auto& value : mail.titleParams) wire.add_titleparams(value);
        for (const auto& value : mail.bodyParams) wire.add_contentparams(value);
    } else {
        wire.set_title(mail.title);
        wire.set_content(mail.body);
    }
    for (const Attachment& attachment : mail.attachments) {
        auto& item = *wire.add_attach_items();
        Id64::fromNumber(attachment.templateId).writeTo(*item.mutable_item_id());
        item.set_count(attachment.count);
        item.set_strengthen_lv(attachment.strengthen);
        // Zero stands for an unknown template or anything but equipment, and then the field is
        // left unset.
        if (const int quality = qualityOf(world, attachment)) item.set_quality(quality);
        item.set_is_bind(1);
    }
}

// Uses the same message as the full listing, with a single mail in it.
void pushOne(Player& player, const Mail& mail) {
    p21::sc_21001 push;
    writeMail(player.world, mail, *push.add_mail_list());
    player.send(push);
}

/// Posts the mail, and pushes it at once to a player who is signed in.
void deliver(Player& to, Mail mail) {
    // Posting first means that the push already carries the id and time, and that a player who is
    // away finds the mail when he next lists his box.
    const Mail& posted = post(to, std::move(mail));
    if (to.isOnline()) pushOne(to, posted);
}

void fillVeteran(Player& player) {
    const int now = player.world.now();
    const std::string name = player.name;
    const auto hoursAgo = [now](int hours) { return now - hours * 3600; };
    // These go from the oldest, 360 hours back, to the newest, 1 hour back. Since post puts each
    // in front, that order leaves the newest on top.
    post(player, {.title = "十五天前的来信",
                  .body = "这封信在邮箱里躺了很久，快要过期了。",
                  .sentAt = now - 15 * DAY,
                  .read = true});
    // Marked as fetched, so its gold is shown but cannot be collected, and the mail can be
    // removed.
    post(player, {.titleId = WELCOME_TITLE,
                  .bodyId = WELCOME_BODY,
                  .bodyParams = {name},
                  .sentAt = hoursAgo(200),
                  .read = true,
                  .fetched = true,
                  .attachments = {{GOLD, 1000}}});
    post(
        player,
        {.title = "公会通知", .body = "本周末晚上八点公会战，请大家准时上线。", .sentAt = hoursAgo(120), .read = true});
    post(player, {.titleId = ARENA_TITLE,
                  .bodyId = ARENA_BODY,
                  .bodyParams = {"18"},
                  .sentAt = hoursAgo(96),
                  .attachments = {{GOLD, 20000}, {CRYSTAL, 50}}});
    // The attachment's three numbers are template, count and strengthening: one piece at level 3.
    post(player, {.title = "锻造坊的礼物",
                  .body = "这件项链已经强化过了，戴上试试吧。",
                  .sentAt = hoursAgo(72),
                  .attachments = {{105002, 1, 3}}});
    post(player, {.title = "一份道具",
                  .body = "冒险者协会送来一包宝石袋。",
                  .sentAt = hoursAgo(60),
                  .attachments = {{800017, 2}}});
    post(player, {.title = "系统提示", .body = "你的背包快满了，记得整理。", .sentAt = hoursAgo(30), .read = true});
    post(player, {.titleId = ARENA_TITLE,
                  .bodyId = ARENA_BODY,
                  .bodyParams = {"25"},
                  .sentAt = hoursAgo(24),
                  .attachments = {{GOLD, 15000}}});
    post(player, {.title = "好友的留言", .body = "明天一起去刷副本吧！", .sentAt = hoursAgo(12)});
    post(player, {.title = "活动预告", .body = "下周开启星岚之塔挑战赛，奖励丰厚。", .sentAt = hoursAgo(5)});
    post(player, {.title = "版本更新补偿",
                  .body = "服务器维护已经结束，感谢各位冒险者的耐心等待，\n补偿已发放。",
                  .sentAt = hoursAgo(3),
                  .attachments = {
                      {GOLD, 50000}, {CRYSTAL, 100}, {BOUND_CRYSTAL, 200}, {800017, 1}, {322020, 5}, {105002, 1, 1}}});
    post(player,
         {.titleId = HOURLY_TITLE, .bodyId = HOURLY_BODY, .sentAt = hoursAgo(1), .attachments = {{CRYSTAL, 20}}});
}

/// A new mail on the hour while someone is signed in.
void hourlyPost(World& world) {
    for (Player& player : world.players()) {
        // Players who are away get no hourly mail, and the missed ones are not made up for.
        if (!player.isOnline()) continue;
        pushOne(player, post(player, {.titleId = HOURLY_TITLE, .bodyId = HOURLY_BODY, .attachments = {{GOLD, 500}}}));
    }
    // Renews itself even if nobody was signed in, so the chain needs only one start.
    world.after(HOUR, [&world] { hourlyPost(world); });
}

// Returns null for an unknown id. The pointer is good only until that mail is removed.
Mail* findMail(Player& player, const p21::MInt64& wire) {
    const Id64 id = gm::Id64::from(wire);
    for (Mail& mail : player.state<Mailbox>().mails) {
        if (mail.id == id) return &mail;
    }
    return nullptr;
}

/// The cells that the attachments need: one an equipment, one a new stack.
int cellsFor(Player& player, const Mail& mail) {
    // One piece of equipment and five of an item the player lacks need 2 cells; if he already
    // holds some of that item, 1 is enough. A template not in the table counts for none.
    int cells = 0;
    for (const Attachment& attachment : mail.attachments) {
        const auto* kind = player.world.data.find(&tables::ItemTemplate::template_id, attachment.templateId);
        if (!kind) continue;
        if (kind->category_id == EQUIPMENT) {
            cells += attachment.count;
        } else if (countOf(player, attachment.templateId) == 0) {
            ++cells;
        }
    }
    return cells;
}

p21::sc_21001 listMails(Player& player, const p21::cs_21001&) {
    p21::sc_21001 answer;
    for (const Mail& mail : player.state<Mailbox>().mails) writeMail(player.world, mail, *answer.add_mail_list());
    return answer;
}

p21::sc_21003 readMail(Player& player, const p21::cs_21003& request) {
    p21::sc_21003 answer;
    *answer.mutable_mail_id() = request.mail_id();
    Mail* mail = findMail(player, request.mail_id());
    answer.set_result(mail != nullptr);
    if (!mail) {
        answer.set_reason(NO_SUCH_MAIL);
        return answer;
    }
    mail->read = true;
    return answer;
}

p21::sc_21006 collect(Player& player, const p21::cs_21006& request) {
    p21::sc_21006 answer;
    for (const auto& id : request.mail_ids()) {
        Mail* mail = findMail(player, id);
        // Each mail is taken whole or not at all. Free cells are counted anew for every mail, so
        // earlier ones in the request can leave too few for later ones. An id sent twice fails the
        // second time, as fetched is set by then.
        if (!mail || mail->fetched || mail->attachments.empty() || cellsFor(player, *mail) > freeCells(player)) {
            *answer.add_fail_mail_ids() = id;
            continue;
        }
        for (const Attachment& attachment : mail->attachments) {
            const auto* kind = player.world.data.find(&tables::ItemTemplate::template_id, attachment.templateId);
            if (kind && kind->category_id == EQUIPMENT) {
                // Equipment goes into the bag directly rather than through give, because the new
                // item is needed to set its level; the push follows so that the client sees that
                // level.
                Item& item = addToBag(player, attachment.templateId, 1);
                item.strengthenLevel = attachment.strengthen;
                pushItem(player, item);
            } else {
                give(player, attachment.templateId, attachment.count);
            }
        }
        mail->fetched = true;
        *answer.add_suc_mail_ids() = id;
    }
    return answer;
}

p21::sc_21004 remove(Player& player, const p21::cs_21004& request) {
    p21::sc_21004 answer;
    auto& mails = player.state<Mailbox>().mails;
    for (const auto& id : request.mail_ids()) {
        Mail* mail = findMail(player, id);
        // A mail whose attachments are still waiting is kept; whether it has been read does not
        // matter.
        if (!mail || (!mail->attachments.empty() && !mail->fetched)) {
            *answer.add_fail_mail_ids() = id;
            continue;
        }
        // Copied because the mail, and the id inside it, is destroyed during remove_if, while the
        // comparison still needs the value.
        const Id64 gone = mail->id;
        mails.remove_if([gone](const Mail& each) { return each.id == gone; });
        *answer.add_suc_mail_ids() = id;
    }
    return answer;
}

}  // namespace

void installMail(World& world) {
    world.on(listMails);
    world.on(readMail);
    world.on(collect);
    world.on(remove);
    world.hooks.created.add([](Player& player) {
        // The veteran's set has a welcome mail of its own, so the one below is skipped.
        if (player.isVeteran) return fillVeteran(player);
        post(player, {.titleId = WELCOME_TITLE,
                      .bodyId = WELCOME_BODY,
                      .bodyParams = {player.name},
                      .attachments = {{GOLD, 1000}}});
    });
    world.hooks.signedIn.add([](Player& player) {
        auto& box = player.world.state<Mailbox>();
        // exchange returns the old flag, so only the first sign-in in this world starts the chain;
        // without it each sign-in would add another hourly mail. The first one comes an hour after
        // that sign-in.
        if (!std::exchange(box.hourly, true)) player.world.after(HOUR, [&world = player.world] { hourlyPost(world); });
    });
}

// Carries the sender's id, which marks the letter as private when it is not zero, and no
// attachments.
void sendLetter(const Player& from, Player& to, const std::string& title, const std::string& words) {
    deliver(to, {.sender = from.name, .senderId = from.id, .title = title, .body = words});
}

// Goes out under the default sender with literal text, and its goods arrive unstrengthened.
void sendMail(Player& to, const std::string& title, const std::string& body, const std::vector<Goods>& goods) {
    Mail mail{.title = title, .body = body};
    for (const Goods& each : goods) mail.attachments.push_back({each.templateId, static_cast<int>(each.count)});
    deliver(to, std::move(mail));
}

}  // namespace practice
