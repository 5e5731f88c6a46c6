// The living model of panels: it stands, and attacks every few seconds.
#pragma once

#include "framework/scope.h"
#include "protocol/id64.h"
#include "ui/models/armature.h"

namespace gm::Common {

struct ArmatureUIOptions {
    pf::Vec2 position{};  ///< Of the feet, in the layer.
    double scale = 1;
    int zOrder = 0;
    std::function<void()> onAttack{};  ///< Runs whenever an attack starts.
};

/// A node that lives in its layer until `finalize`, or as long as the layer.
class ArmatureUI : public pf::Node {
public:
    static constexpr int PLAY_ATTACK_MIN_TIME = 5;
    static constexpr int PLAY_ATTACK_MAX_TIME = 12;

    static std::shared_ptr<ArmatureUI> addTo(pf::Node& layer, ArmatureUIOptions options = {});
    explicit ArmatureUI(ArmatureUIOptions options = {}) : _options(std::move(options)) {}

    /// Shows a model, such as "811600", and starts the cycle after `delay` seconds. An empty name shows none.
    void loadFromArmatureName(std::string modelId, double delay = 0);
    /// One of the player's heroes; a zero id is the player.
    void loadFromId(Id64 id = {});
    void loadCharacter(int career, int sex, int starLevel = 1);

    /// Null before the model is loaded.
    const std::shared_ptr<pf::Skeleton>& getArmature() const { return _plugArmature->armature(); }
    Plugin::Armature& plugArmature() const { return *_plugArmature; }
    int faceDict() const { return _plugArmature->faceDict(); }
    void setFaceDict(int facing) { _plugArmature->setFaceDict(facing); }

    /// The next attack comes after that many seconds; 0 stops the cycle.
    void setPlayAttackItvl(double second);
    void playAttack();
    void finalize();

    std::string actionName = Plugin::Armature::ACT_ATTACK;
    /// Skips the attacks, and the return to standing after one.
    bool actionLock = false;

protected:
    void initialize() override;
    /// Apart from the panel's calls: it moves in every frame, and the panel around it stays still.
    void drawTree(pf::Renderer& renderer, const pf::DrawState& state, const pf::DrawState& childState) override;

private:
    void startCycle();
    void armAttack();
    void onAttackEnded();

    ArmatureUIOptions _options;
    Plugin::ArmaturePtr _plugArmature;
    fw::Scope _scope;
    fw::Timer _itvlTimer;
};

}  // namespace gm::Common
