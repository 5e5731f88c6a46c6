/*
 * Turns a client's bytes into requests, and answers into bytes. `receive` cuts the input into
 * packets and `handlePacket` decodes each; `handleOwn` takes the log-in requests and the
 * heartbeat, and the world gets the rest once `enterGame` has attached a player. Session and
 * player point at each other, so both pointers must be set and cleared together. Answers gather in
 * `_output` until the owner of the connection takes them.
 */
#include "practice_server/core/session.h"

#include "practice_server/core/world.h"
#include "practice_server/rules/roles.h"
#include "protocol/catalogue.h"
#include "protocol/p10.pb.h"

namespace practice {
namespace {

using gm::Catalogue::Direction;

// A packet is a 16-bit length of what follows, a flag byte, a 16-bit id and the body.
constexpr size_t LENGTH_SIZE = 2;
constexpr size_t FLAG_AND_ID_SIZE = 3;
// The length field counts the flag and the id too, which leaves 65535 - 3 = 65532 bytes for the
// body.
constexpr size_t LARGEST_BODY = 0xFFFF - FLAG_AND_ID_SIZE;

enum OwnRequest { SIGN_IN = 10001, ASK_ROLE = 10002, CREATE_ROLE = 10004, ENTER_GAME = 10006, HEARTBEAT = 10013 };

constexpr int REFUSED = 1;
// Counted in bytes, not characters: at three bytes each in UTF-8, 21 Chinese characters fit.
constexpr size_t LONGEST_NAME = 64;
enum CreationCode { CREATED = 0, NAME_TAKEN = 1, BAD_NAME = 2, HAS_ROLE = 3 };

// Needs two bytes, high one first: 01 02 gives 258. Without the casts, a byte from 0x80 up would
// turn negative where `char` is signed.
size_t read16(std::string_view bytes) {
    return static_cast<uint8_t>(bytes[0]) << 8 | static_cast<uint8_t>(bytes[1]);
}

// Keeps only the low 16 bits, so `send` checks the size beforehand.
void append16(std::string& bytes, size_t value) {
    bytes += static_cast<char>(value >> 8);
    bytes += static_cast<char>(value);
}

CreationCode judgeCreation(World& world, const std::string& account, const std::string& name) {
    if (world.findByAccount(account)) return HAS_ROLE;
    if (name.empty() || name.size() > LONGEST_NAME) return BAD_NAME;
    return isNameTaken(world, name) ? NAME_TAKEN : CREATED;
}

}  // namespace

// Only detaches the player; the `signedOut` hook is raised by `end`.
Session::~Session() {
    if (_player) _player->session = nullptr;
}

void Session::receive(std::string_view bytes) {
    _input += bytes;
    std::string_view rest = _input;
    // The bytes 00 03 00 27 1D are one whole packet: length 3, flag 0, id 0x271D = 10013, no body.
    // An incomplete packet stays in `_input` for the next call. The flag is tested each time
    // because a packet may end the session.
    while (!_hasEnded && rest.size() >= LENGTH_SIZE && rest.size() >= LENGTH_SIZE + read16(rest)) {
        const std::string_view packet = rest.substr(LENGTH_SIZE, read16(rest));
        rest.remove_prefix(LENGTH_SIZE + packet.size());
        if (packet.size() < FLAG_AND_ID_SIZE) {
            _world.complain("a packet is shorter than its header");
            end();
        } else {
            handlePacket(static_cast<int>(read16(packet.substr(1))), packet.substr(FLAG_AND_ID_SIZE));
        }
    }
    // `rest` is a view into `_input`, so the handled bytes can be erased only after the loop.
    _input.erase(0, _input.size() - rest.size());
}

void Session::send(const google::protobuf::Message& message) {
    const auto id = gm::Catalogue::idOf(Direction::ToClient, message);
    const std::string body = message.SerializePartialAsString();
    // Checked before anything is appended, so a refused message leaves no partial packet in the
    // output.
    if (!id || body.size() > LARGEST_BODY) {
        _world.complain(message.GetTypeName() + " is too long, or no message for a client");
        return;
    }
    append16(_output, body.size() + FLAG_AND_ID_SIZE);
    _output += '\0';
    append16(_output, *id);
    _output += body;
}

void Session::end() {
    _hasEnded = true;
    // `_player` is emptied first, so a second call raises no second `signedOut`. The listeners
    // already find the player offline, and what they send to that player is dropped.
    if (Player* player = std::exchange(_player, nullptr)) {
        player->session = nullptr;
        _world.hooks.signedOut(*player);
    }
}

void Session::handlePacket(int id, std::string_view body) {
    const std::string name = gm::Catalogue::nameOf(Direction::ToServer, id);
    const auto request = gm::Catalogue::create(Direction::ToServer, id);
    if (!request || !request->ParsePartialFromArray(body.data(), static_cast<int>(body.size()))) {
        _world.complain(name + " cannot be read");
        return;
    }
    try {
        if (handleOwn(id, *request)) return;
        if (!_player) {
            _world.complain(name + " came before the sign-in");
        } else if (Player& player = *_player; _world.handle(player, *request)) {
            _world.hooks.requestHandled(player, id);
        } else {
            _world.complain(name + " has no handler");
        }
    } catch (const std::exception& fault) {
        // An exception costs only the request that raised it; the session goes on with the next
        // packet.
        _world.complain(name + " failed: " + fault.what());
    }
}

bool Session::handleOwn(int id, const google::protobuf::Message& request) {
    if (id != SIGN_IN && id != ASK_ROLE && id != CREATE_ROLE && id != ENTER_GAME && id != HEARTBEAT) return false;
    if (id == HEARTBEAT) {
        send(p10::sc_10013());
    } else if (id == SIGN_IN && !_player) {
        _account = static_cast<const p10::cs_10001&>(request).user_name();
    } else if (_player || _account.empty()) {
        // Also reached by a second SIGN_IN once a player is attached. An empty user name leaves
        // `_account` empty, so the requests after it are refused here.
        refuse();
    } else if (id == ASK_ROLE) {
        describeRole();
    } else if (id == CREATE_ROLE) {
        createRole(static_cast<const p10::cs_10004&>(request));
    } else {
        enterGame(static_cast<const p10::cs_10006&>(request));
    }
    return true;
}

void Session::describeRole() {
    p10::sc_10003 answer;
    answer.set_uid(_account);
    // An account without a role gets the answer with `role` unset.
    if (const Player* player = roleOf(_world, _account)) {
        p10::Role& role = *answer.mutable_role();
        player->id.writeTo(*role.mutable_id());
        role.set_user_name(_account);
        role.set_nick_name(player->name);
        role.set_sex(player->sex);
        role.set_level(player->level());
    }
    send(answer);
}

void Session::createRole(const p10::cs_10004& request) {
    p10::sc_10005 answer;
    answer.set_code(judgeCreation(_world, _account, request.nick_name()));
    if (answer.code() == CREATED) {
        // Any value but 2 is stored as 1. The new player is not attached yet; that takes an
        // ENTER_GAME with the id returned here.
        const Player& player = practice::createRole(_world, _account, request.nick_name(), request.sex() == 2 ? 2 : 1);
        player.id.writeTo(*answer.mutable_user_id());
    }
    send(answer);
}

void Session::enterGame(const p10::cs_10006& request) {
    Player* player = roleOf(_world, _account);
    // The id must be that of this account's own role, so a client cannot enter with another's.
    if (!player || player->id != Id64::from(request.user_id())) {
        refuse();
        return;
    }
    // The older session must end before this one is attached, because `end` clears
    // `player->session`. The new day also begins before `welcome`.
    if (player->session) player->session->end();
    beginDayIfNew(*player);
    _player = player;
    // Set before `welcome`, since `Player::send` drops messages while no session is attached.
    player->session = this;
    welcome(*player);
}

void Session::refuse() {
    p10::sc_10012 refusal;
    refusal.set_errcode(REFUSED);
    send(refusal);
}

}  // namespace practice
