// The nodes that play an effect on a role, a sound, or a speech bubble.
#include "battle/timeline/nodes/node_base.h"
#include "battle/timeline/script.h"
#include "model/core/audio_manager.h"
#include "scene/plugin/chat.h"
#include "ui/models/effect.h"

namespace gm::Script {
namespace {

using namespace ActionNode;
using Role::RoleBase;

// Starts an effect, a sound or a speech bubble and ends without waiting for it, so a script that
// needs the wait has to add a delay. What was started can outlast the node: an effect is owned by
// its role, and the node keeps only a weak reference to it, or the id of a sound, so that an
// interrupt can still remove it.
class NodeEffect : public TargetNode {
public:
    NodeEffect(Key target, std::string eid, const EffectOptions& options)
        : TargetNode("NodeEffect", std::move(target)), _eid(std::move(eid)), _options(options) {
        check(!_eid.empty(), "eid");
    }

    void getResource(Resources& pathList) const override { pathList.effect.push_back(_eid); }

private:
    void runOn(RoleBase& role) override {
        const Role::EffectPtr shown = role.createPlugEffect(_options.z);
        _effect = shown;
        dress(*shown);
        // The effect outlives the node, so its removal belongs to the role.
        const auto free = role.makeHandle([&role, weak = _effect] {
            if (const auto held = weak.lock()) role.freePlugEffect(held);
        });
        // One of three ways out applies: a duration leaves the removal to the timer below, a loop
        // other than `AS_STORED` frees the effect at its last frame, and `AS_STORED` without a
        // duration leaves it on the role.
        const bool freesAtItsEnd = !_options.duration && _options.loop != AS_STORED;
        shown->play(_options.loop, freesAtItsEnd ? free : std::function<void()>(), _options.rate);
        if (_options.duration) role.after(*_options.duration, [free] { free(); });
        finalize();
    }

    void dress(Plugin::Effect& shown) const {
        const double x = byStyle(_options.x, _options.x44);
        shown.setEffectId(_eid);
        shown.setOpacity(_options.opacity);
        shown.setRotation(_options.rotation);
        // Only x is mirrored for the right side: an x of 30 becomes -30 there, while y stays the
        // same.
        shown.setPosition(_unit->side() == Fight::Config::SIDE_RIGHT ? -x : x, byStyle(_options.y, _options.y44));
        shown.setFaceDict(_unit->reverseSide());
        shown.scaleTo(byStyle(_options.scale, _options.scale44));
    }

    void undo() override {
        // Both may be gone by now, the effect by its own end and the role with its unit.
        if (const auto shown = _effect.lock(); shown && role()) role()->freePlugEffect(shown);
    }

    std::string _eid;
    EffectOptions _options;
    std::weak_ptr<Plugin::Effect> _effect;
};

class NodeAudio : public NodeBase {
public:
    explicit NodeAudio(std::string fname) : NodeBase("NodeAudio"), _fname(std::move(fname)) {
        check(!_fname.empty(), "fname");
    }

private:
    static constexpr int MAX_SOUNDS_OF_A_PLAY = 13;

    void run() override {
        auto& audio = Common::AudioManager::getInstance();
        // The count belongs to the handle and is shared by all sounds of one play. It counts
        // sounds started, and this node never lowers it, so after thirteen the next is skipped and
        // the node still ends normally.
        if (!audio.forceDisable && handle().audioCount < MAX_SOUNDS_OF_A_PLAY) {
            _playId = audio.playEffectWithName(_fname);
            ++handle().audioCount;
        }
        finalize();
    }

    void undo() override {
        // A sound that was skipped left no id, so there is nothing to stop.
        if (_playId) Common::AudioManager::getInstance().stopEffect(*_playId);
    }

    std::string _fname;
    std::optional<pf::SoundId> _playId;
};

}  // namespace

Node effect(Key target, std::string eid, const EffectOptions& options) {
    return std::make_shared<NodeEffect>(std::move(target), std::move(eid), options);
}

Node effectOnce(Key target, std::string eid, EffectOptions options) {
    // Replaces any loop in the options, so the effect frees itself at its end unless a duration is
    // given.
    options.loop = ONCE;
    return effect(std::move(target), std::move(eid), options);
}

Node sound(std::string fname) {
    return std::make_shared<NodeAudio>(std::move(fname));
}

Node talk(Key target, std::string msg, const TalkOptions& options) {
    return instantOn("NodeTalk", std::move(target), [=](auto&, RoleBase& role) {
        if (!role.plugChat) return;
        // An option left out keeps the bubble's present value, including one that an earlier talk
        // set.
        if (options.interval) role.plugChat->interval = *options.interval;
        if (options.y) role.plugChat->setPosition({0, *options.y});
        role.plugChat->setMsg(msg);
    });
}

}  // namespace gm::Script
