// The figures of players on the map: the own one, which also walks through stories, and the others.
#pragma once

#include <string>

#include "scene/role/role_base.h"

namespace pf {
class Image;
}

namespace gm {
class CharacterVO;
}

namespace gm::Plugin {
class Camera;
}

namespace gm::Role {

/// What both kinds share: the model of a player's record, and the marks of its status word.
class MapPlayer : public RoleBase {
public:
    CharacterVO& vo() const { return _vo; }
    int faceDict() const;

    /// Without an id the record keeps its own. An id of 0 stands for the career's model.
    void updateArmature(std::optional<int> modelId = {});
    void updateStatus(int status);

    void battleStatus(bool value);
    void protectStatus(bool value);
    void inspireStatus(bool value);
    void hiddenStatus(bool value);
    void leaderStatus(bool value);
    virtual void collectStatus(bool value);

    /// Each is null while its bit is clear.
    EffectPtr battleEffect, inspireEffect, leaderEffect, protectEffect, collectEffect;

protected:
    MapPlayer(CharacterVO& record, int modelDepth, int nameQuality, int nameDepth);

    void onFinalize() override;
    virtual void onMineStatusApplied() {}

private:
    std::string modelId() const;
    double headHeight() const;
    pf::Vec2 markPosition() const;
    void setMark(EffectPtr& mark, bool shown, const std::string& effectId, pf::Vec2 position = {});

    CharacterVO& _vo;
};

class RolePlayer : public MapPlayer {
public:
    explicit RolePlayer(CharacterVO& record);
    ~RolePlayer() override;

    void move(double x, double y, Callback callBack = {});
    void stop();
    void installCamera();
    void unloadCamera();
    /// The caption that says that the player walks on its own.
    void setShowMoveTip(bool show);
    void collectStatus(bool value) override;

    std::shared_ptr<Plugin::Camera> plugCamera;

private:
    void onFinalize() override;
    void onMineStatusApplied() override;

    pf::NodePtr _moveTip;
};

class RoleUser : public MapPlayer {
public:
    explicit RoleUser(std::shared_ptr<CharacterVO> record);

    void move(double x, double y);
    /// Walks back to where the server last saw the player.
    void synMove();
    void moveToRandomNpc();
    /// One frame of a player who stands idle.
    void wander(std::int64_t now);

private:
    void moveToPlayer();

    std::shared_ptr<CharacterVO> _record;
    std::shared_ptr<pf::Image> _glow;  ///< Only on a player who can be challenged.
};

}  // namespace gm::Role
