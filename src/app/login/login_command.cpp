/*
 * Takes the player from the log-in screen to the main scene by a chain of requests and answers.
 * onSignIn() asks the channel's account for an identity, connect() opens the connection, and
 * onConnected() sends 10001 and 10002. The answer 10003 leads straight to enterGame() if there is
 * a role; otherwise CreateRoleView opens, 10004 asks for the role, and 10005 leads to enterGame().
 * The answer 10007 brings the player's record and ends the exchange. The loginFlag keeps a second
 * sign-in from starting until abandon() clears it.
 */
#include "app/login/login_command.h"

#include <utility>

#include "app/launch_config.h"
#include "app/login/create_role_view.h"
#include "framework/game/game_plugin.h"
#include "framework/net/net_plugin.h"
#include "model/core/character_data_proxy.h"
#include "model/core/constants.h"
#include "model/core/global_events.h"
#include "model/core/prompts.h"
#include "model/core/route.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/game_server/channel.h"
#include "model/game_server/game_server_command.h"
#include "protocol/p10.pb.h"

namespace gm::Login {
namespace {

constexpr double ANSWER_WAIT_SECONDS = 10;
constexpr int ROLE_CREATED = 0;
constexpr int NAME_TAKEN = 1;

// Its loginFlag and globalAlertConnectClosed live in a global command, not in one that belongs to
// the log-in state.
GameServer::GameServerCommand& upkeep() {
    return fw::globalCommand<GameServer::GameServerCommand>();
}

void dropChannel() {
    auto& net = Util::getNetPlugin();
    // The check is needed because connect() also comes here when no channel has been registered
    // yet.
    if (net.getChannel(fw::CHANNEL_ID::GAME_SERVER)) net.unregisterChannel(fw::CHANNEL_ID::GAME_SERVER);
}

void writeDevice(const pf::DeviceFacts& device, p10::cs_10001& request) {
    request.set_device_id(device.id);
    request.set_os(device.os);
    request.set_os_ver(device.osVersion);
    request.set_device_name(device.name);
    request.set_device_type(device.model);
    request.set_screen(device.screen);
    request.set_net_operator(device.networkOperator);
    request.set_net_mode(device.networkMode);
}

p10::cs_10001 signInRequest(const pf::ChannelIdentity& identity) {
    const pf::PhoneShell& phone = *fw::Runtime::current().shell().phone;
    p10::cs_10001 request;
    request.set_os_type(static_cast<int>(phone.platformId()));
    request.set_user_name(identity.userName);
    request.set_site(identity.site);
    request.set_platform_id(phone.inIos() ? IOS_PLAT_ID : identity.platformId);
    request.set_user_ext(identity.userExt);
    request.set_sign_str(identity.signature);
    request.set_verify_token(identity.token);
    request.set_timestamp(identity.timeStamp);
    request.set_suid(identity.suid);
    writeDevice(phone.device(), request);
    return request;
}

}  // namespace

void LoginCommand::initialize() {
    addEventHandler(LOGIN_EVENT.SIGN_IN, &LoginCommand::onSignIn);
    addEventHandler(LOGIN_EVENT.CREATE_ROLE, &LoginCommand::onCreateRole);
    addEventHandler(LOGIN_EVENT.CANCEL, &LoginCommand::abandon);
    addProtocolHandler(&LoginCommand::onProto10001);
    addProtocolHandler(&LoginCommand::onProto10003);
    addProtocolHandler(&LoginCommand::onProto10005);
    addProtocolHandler(&LoginCommand::onProto10007);
    addProtocolHandler(&LoginCommand::onProto10012);
    _connection.setEventDispatcher(&Util::getGamePlugin());
    _connection.addEventHandler(GLOBAL_EVENT.SERVER_CONNECT_SUCCESS, makeHandle(&LoginCommand::onConnected));
}

void LoginCommand::onSignIn(const SelectedServer& server, const std::string& account) {
    // The exchange sets the flag and returns its old value, so a second tap during a sign-in ends
    // here.
    if (std::exchange(upkeep().loginFlag, true)) return;
    CharacterVO& player = Util::getCharacterVO();
    // Stored before the account is asked, because connect() reads the chosen server back from the
    // player's data.
    player.selectedServer = server;
    player.serverId = server.id;
    player.serverName = server.name;
    fw::Runtime::current().shell().account->signIn(account, makeHandle(&LoginCommand::connect));
}

void LoginCommand::connect(const pf::ChannelIdentity& identity) {
    // Kept for the later steps: onConnected() and enterGame() both fill their requests from it.
    _identity = identity;
    dropChannel();
    const SelectedServer& server = Util::getCharacterVO().selectedServer.value();
    const auto channel = std::make_shared<GameServer::Channel>(server.host, server.port);
    Util::getNetPlugin().registerChannel(channel);
    channel->connect();
}

void LoginCommand::onConnected() {
    // One wait covers both requests. onProto10003() either ends it or goes on to enterGame(),
    // which begins the next.
    send(signInRequest(_identity));
    send(p10::cs_10002());
    awaitAnswer();
}

void LoginCommand::onCreateRole(const NewRole& role) {
    p10::cs_10004 request;
    request.set_nick_name(role.name);
    request.set_sex(role.sex);
    request.set_career(STARTING_CAREER);
    send(request);
    awaitAnswer();
}

void LoginCommand::enterGame(Id64 roleId) {
    p10::cs_10006 request;
    roleId.writeTo(*request.mutable_user_id());
    request.set_user_name(_identity.userName);
    request.set_site(_identity.site);
    send(request);
    awaitAnswer();
}

/// A server that accepts the connection and then says nothing is as good as a broken one.
void LoginCommand::awaitAnswer() {
    const auto giveUp = [] { sendGlobalEvent(GLOBAL_EVENT.SERVER_CONNECT_ERROR); };
    prompts().showBusy({.onTimeout = makeHandle(giveUp), .waitDuration = ANSWER_WAIT_SECONDS});
}

// Takes back an attempt at whatever step it has reached, for the player's cancel as well as for
// the messages 10001 and 10012. If loginFlag stayed set, onSignIn() would ignore the next try.
void LoginCommand::abandon() {
    prompts().closeBusy();
    dropChannel();
    upkeep().loginFlag = false;
    closeView(CreateRoleView::NAME);
}

void LoginCommand::onProto10001(const p10::sc_10001& notice) {
    abandon();
    // Stays false while the notice is open; the alert's callback sets it to true again.
    upkeep().globalAlertConnectClosed = false;
    prompts().alert(notice.msg(), [] { upkeep().globalAlertConnectClosed = true; });
}

void LoginCommand::onProto10012(const p10::sc_10012& refusal) {
    abandon();
    prompts().alert(Util::textWithStringID("TEXT_LOGIN_REFUSED", {refusal.errcode()}));
}

void LoginCommand::onProto10003(const p10::sc_10003& answer) {
    Util::getCharacterVO().UID = answer.uid();
    const Id64 roleId = Id64::from(answer.role().id());
    // A default Id64 stands for "no role", and only then does the player get to create one.
    if (roleId != Id64{}) return enterGame(roleId);
    // The next move is the player's, so the wait for the server ends before the screen opens.
    prompts().closeBusy();
    fw::addView<CreateRoleView>();
}

void LoginCommand::onProto10005(const p10::sc_10005& answer) {
    // After any other code, the channel, loginFlag and CreateRoleView are left as they are, so the
    // player can send another name over the same connection.
    if (answer.code() == ROLE_CREATED) return enterGame(Id64::from(answer.user_id()));
    prompts().closeBusy();
    prompts().toast(answer.code() == NAME_TAKEN ? Util::textWithStringID("TEXT_LOGIN_NAME_TAKEN")
                                                : Util::textWithStringID("TEXT_LOGIN_ROLE_REFUSED", {answer.code()}));
}

void LoginCommand::onProto10007(const p10::sc_10007& record) {
    prompts().closeBusy();
    // The record is stored before the event and the change of state, so that whoever reacts to
    // either finds the player's data in place.
    fw::getDataProxy<Character::CharacterDataProxy>().signIn(record);
    sendGlobalEvent(GLOBAL_EVENT.LOGIN_SUCCESS);
    // From here on, packets wait for the main scene.
    Util::getGamePlugin().changeState(STATE_NAME::STATE_MAIN);
}

}  // namespace gm::Login
