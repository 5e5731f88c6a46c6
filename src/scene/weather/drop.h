// Fills a layer with small pictures that fall or rise: snow, rain, petals, bubbles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/scope.h"
#include "platform/nodes/node.h"

namespace gm::Weather {

/// Speeds are points or degrees a frame.
struct DropConf {
    std::vector<std::string> path{};  ///< Frames of the weather sheet; each element takes one at random.
    int count = 50;
    double speedXMin = -1;
    double speedXMax = 1;
    double speedYMin = -1;  ///< Below 0 the elements fall, the large ones fastest; otherwise they rise.
    double speedYMax = -3;
    double speedRotMin = 0;
    double speedRotMax = 0;
    int sclMin = 1;  ///< Tenths of the picture's size.
    int sclMax = 10;
    double startMin = 0;  ///< Seconds between waves; with both 0 each element comes back as it leaves.
    double startMax = 0;
    double durMin = 0;  ///< Seconds until no element comes back; used when neither is 0.
    double durMax = 0;
    double exprTime = 5;  ///< Minutes until it ends in any case.
    double screenWidth = pf::DESIGN_SIZE.width;
};

class Element {
public:
    Element(std::string fname, double screenWidth);

    const std::string& fname() const { return _fname; }
    const pf::NodePtr& ui() const { return _sprite; }
    pf::Vec2 getPos() const { return _sprite->position(); }
    /// It has left the screen in a direction in which it moves.
    bool outView() const;
    /// One frame of movement.
    void flush();
    void resetPos();

    double speedX = 0;
    double speedY = 0;
    double speedRot = 0;

private:
    std::string _fname;
    double _screenWidth;
    pf::NodePtr _sprite;
};

/// It plays from its construction until it is finalized or destroyed; the owner adds `ui()` to a parent.
class Drop : public fw::Scope {
public:
    /// Throws without a picture.
    explicit Drop(DropConf conf);
    ~Drop() override;

    /// For weather that nobody keeps: it plays on `parent` until it ends itself or the parent goes.
    static void playOn(pf::Node& parent, DropConf conf, int zorder = 0);

    const pf::NodePtr& ui() const { return _layer; }
    const std::vector<Element>& elements() const { return _elementList; }
    /// Continuous play, as opposed to waves.
    bool playOnice() const { return _conf.startMin == 0 && _conf.startMax == 0; }

    virtual void finalize();
    bool hasFinal() const { return hasEnded(); }

protected:
    /// Runs every frame. An override calls this first, and does no more once `hasFinal`.
    virtual void update();

    std::vector<Element> _elementList;

private:
    void addElement();
    void resetElements();

    DropConf _conf;
    pf::NodePtr _layer;
    pf::Node* _holder = nullptr;
    std::int64_t _deadline;
    bool _ending = false;
};

}  // namespace gm::Weather
