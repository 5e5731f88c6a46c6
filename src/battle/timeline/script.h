// The timeline language: each function builds one node. Skills, buff visuals, showcases and stories are trees of them.
//
// A node ends at once unless its comment says that it waits. One whose target is absent does nothing.
#pragma once

#include "battle/timeline/node_ptr.h"
#include "battle/timeline/options.h"
#include "scene/weather/drop.h"

namespace gm::Script {

using FightData::FightHandle;
using Node = ActionNode::NodePtr;
using Nodes = std::vector<Node>;

// Shape. Containers wait for their children.

Node seq(Nodes children);
Node spawn(Nodes children);
/// Plays the children in turn, over and over, for `duration`. They must be moves or tints.
Node repeatFor(double duration, Nodes children);
/// Tests, when it starts, whether the key names a unit. What is under it is not preloaded.
Node ifTarget(Key target, Node child);
Node delay(double time);
/// Writes to the console as it is built, run and ended.
Node trace(std::string label);

template <class... More>
Node seq(Node first, More... more) {
    return seq(Nodes{std::move(first), std::move(more)...});
}
template <class... More>
Node spawn(Node first, More... more) {
    return spawn(Nodes{std::move(first), std::move(more)...});
}
template <class... More>
Node ifTarget(Key target, Node first, Node second, More... more) {
    return ifTarget(std::move(target), seq(std::move(first), std::move(second), std::move(more)...));
}
/// A track of a `spawn`: waits, then plays the steps in turn.
template <class... Steps>
Node at(double time, Steps... steps) {
    return seq(delay(time), std::move(steps)...);
}
inline Node nothing() {
    return seq(Nodes{});
}
/// A choice made while building.
inline Node when(bool condition, Node node) {
    return condition ? std::move(node) : nothing();
}

// Motion. Those with a time wait for it.

/// Ends early when another move starts on the role.
Node moveTo(Key target, Place to, double time = 0, const MoveOptions& options = {});
/// Back to its slot, where it turns to the enemy.
Node moveHome(Key target, double time = 0, const MoveOptions& options = {});
/// The two halves of a jump.
Node arcUp(Key target, Place to, double time, const ArcOptions& options = {});
Node arcDown(Key target, Place to, double time, const ArcOptions& options = {});
/// An empty place is the screen's centre. With a time of -1 it glides there and does not wait.
Node camera(Place to = {}, double time = 0, const CameraOptions& options = {});
Node rotate(Key target, double angle, double time = 0);
/// Keeps the role turned toward wherever it moves, until `rotateFree`.
Node rotateToDest(Key target);
Node rotateFree(Key target);
Node scaleTo(Key target, double scale, double time = 0, const ScaleOptions& options = {});
/// Waits one interval for each offset and one more. Without offsets it jolts ten times, 5 down and 5 up.
Node shake(Key target, double interval, std::vector<pf::Vec2> offsets = {});
Node face(Key target, int dict);
Node zOrder(Targets targets, Depth depth);
Node resetZ(Targets targets);
Node pauseModel(Targets targets);
Node pauseAtFrame(Targets targets, int frameIndex);
Node resumeModel(Targets targets);
Targets allExcept(Targets targets);

// Look.

/// Waits for the action's end unless `loop` is left `AS_STORED`.
Node action(Key target, std::string name, const ActionOptions& options = {});
/// Plays it once, and waits.
Node actionOnce(Key target, std::string name, ActionOptions options = {});
Node stand(Key target);
/// The new model shows from its next action.
Node model(Key target, std::string modelId);
/// "ADDITIVE", "ALPHA_PREMULTIPLIED", "ALPHA_NON_PREMULTIPLIED" or "DISABLE".
Node blend(Key target, std::string style);
/// Waits for `time`. With a `duration` the tint comes off that long after the start.
Node tint(Key target, Color color, double time = 0, std::optional<double> duration = {});
/// Waits for `time`.
Node fadeTo(Key target, double opacity, double time = 0);
Node shadow(Key target, bool show);
/// For temporary roles.
Node nickName(Key target, std::string nickname, int quality = 1);

// Things added to the scene.

/// With `loop` left `AS_STORED` and no `duration` it stays until the play is interrupted or the role goes.
Node effect(Key target, std::string eid, const EffectOptions& options = {});
/// Plays once and removes itself.
Node effectOnce(Key target, std::string eid, EffectOptions options = {});
/// Stays for `duration`, or to the end of the play. Nodes that name one file share one picture.
Node image(std::string filename, double duration, const ImageOptions& options);
/// Both wait for `duration`, which is at least their two fades.
Node mask(Color color, double duration, const MaskOptions& options = {});
Node caption(std::string msg, double duration, const CaptionOptions& options = {});
/// Lasts to the end of the play, or until it is stopped by its name.
Node weather(Weather::DropConf settings, int zorder = 1000, std::string name = {});
Node stopWeather(std::string name);
/// A play has room for 13.
Node sound(std::string fname);
/// A bubble; the text is markup.
Node talk(Key target, std::string msg, const TalkOptions& options = {});

// Battle and story.

/// Applies the target's whole result, and shows `percent` of it. Every attacked unit needs exactly one.
Node hurt(Key target, double percent = 1);
/// Only shows a share: the earlier blows of a multiple hit.
Node showHurt(Key target, double percent);
/// Applies and shows every result that no `hurt` has applied: those of units beyond a script's reach.
Node hurtTheRest();
Node totalHurt();
/// Takes away a total-damage banner that still shows: a battle's result screen dims the field, not its top layer.
void clearTotalHurt();
Node summon(int buffId);
/// An invisible anchor for effects or a model. Its name is not "f" and does not begin with "t".
Node tempRole(Key name, Place to, const TempRoleOptions& options = {});
Node freeRole(Key name);
Node startFight(int npcId);
/// Waits until the dialogue closes.
Node plot(int plotId);

}  // namespace gm::Script
