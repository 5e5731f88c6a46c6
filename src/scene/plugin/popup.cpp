#include "scene/plugin/popup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/util/lists.h"
#include "platform/actions/actions.h"
#include "platform/engine.h"
#include "platform/render/pictures.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/image.h"
#include "ui/pools/image_pools.h"

namespace gm::Plugin {

namespace {

constexpr double QUEUE_INTERVAL = 0.4;
constexpr int NUMBER_DEPTH = 9999999;
constexpr int WORD_DEPTH = 10000000;
constexpr int ARROW_DEPTH = 10000001;
/// Fighters of a row stand 110 points apart: a number this wide keeps a gap to a neighbour's.
constexpr double NUMBER_ROOM = 100;

std::shared_ptr<pf::Image> tipImage(const std::string& name) {
    pf::Engine::current().pictures().loadSheet("ui_battle/tip.plist");
    auto image = fw::ImagePool::getImage(name + ".png");
    image->setName(name);
    return image;
}

/// Gives a pop-up, or each of a group's pieces, back to its pool.
void recycle(pf::Node& node) {
    if (auto number = std::dynamic_pointer_cast<pf::DigitLabel>(node.shared())) {
        fw::ImageNumPool::freeImage(number);
    } else if (auto image = std::dynamic_pointer_cast<pf::Image>(node.shared())) {
        fw::ImagePool::freeImage(image);
    } else {
        for (const auto& piece : std::vector(node.children())) recycle(*piece);
        node.removeFromParent();
    }
}

void playThenRecycle(pf::Node& node, const pf::Action& action) {
    node.runAction(pf::sequence(action, pf::callWithNode(recycle)));
}

}  // namespace

Popup::Popup(pf::NodePtr layer) : _layer(std::move(layer)) {
    every(QUEUE_INTERVAL, &Popup::showNext);
}

void Popup::finalize() {
    endScope();
    _queue.clear();
    _risingNumber = nullptr;
    _arrows.clear();
}

void Popup::popHp(double value, const HitMarks& marks) {
    if (hasEnded()) return;
    if (value != 0) {
        showNumber(marks.restraint == 0 ? fw::ImageNumPool::PATH_RED : fw::ImageNumPool::PATH_PURPLE, value);
        if (marks.restraint >= 1 && marks.restraint <= 5) showRestraint(marks.restraint);
    }
    if (marks.crit) queueWord("baoji");
    if (marks.block) queueWord("gedang");
    if (marks.shield) queueWord("hudun");
}

void Popup::popHeath(double value) {
    if (value == 0) return;
    const char* atlas = value > 0 ? fw::ImageNumPool::PATH_GREEN : fw::ImageNumPool::PATH_RED;
    _queue.push_back({[this, atlas, value] { showNumber(atlas, value); }});
}

void Popup::popSuckBlood(double value) {
    queueArrow("suck", std::abs(value));
}

void Popup::popUnbeatable(int value) {
    if (value != 0) queueWord(value == 1 ? "p_unbeat" : "m_unbeat");
}

void Popup::queueWord(std::string word) {
    _queue.push_back({[this, word = std::move(word)] { showWord(word); }});
}

void Popup::queueArrow(std::string name, double value) {
    if (value != 0) _queue.push_back(waitingArrow(std::move(name), value));
}

Popup::Waiting Popup::waitingArrow(std::string name, double value) {
    return {[this, name = std::move(name), value] { showArrow(name, value); }, true};
}

// An arrow group stands where a damage number rises and holds, and covered its digits ("↓物防" on the red figure): it
// waits until the number goes, for legibility.
void Popup::showNext() {
    if (!_queue.empty() && _queue.front().atNumbersHeight && _risingNumber) return;
    if (const auto next = fw::shift(_queue)) next->show();
}

void Popup::showNumber(const char* atlas, double value) {
    sendArrowsBack();
    const bool crowded = _risingNumber != nullptr;
    if (crowded) {
        _risingNumber->stopAllActions();
        _risingNumber->setY(200);
        fadeNumber();
    }
    _risingNumber = fw::ImageNumPool::getImage(atlas, std::abs(value));
    _risingNumber->setAnchor(pf::anchor::Center);
    // A blow on a row shows each fighter's number at the same height, where four digits of 33 points ran into the
    // neighbours' as one figure ("554735425472"): a number wider than its fighter's room is drawn smaller, for
    // legibility.
    _risingNumber->setScale(std::min(1.0, NUMBER_ROOM / _risingNumber->width()));
    _risingNumber->setPosition(0, 100);
    _layer->addChild(_risingNumber, NUMBER_DEPTH);
    const auto rise = pf::ease(pf::Ease::ElasticOut, pf::moveTo(crowded ? 0.3 : 0.4, {0, 150}), 0.2);
    _risingNumber->runAction(
        pf::sequence(rise, pf::delay(crowded ? 0 : 0.6), pf::call(makeHandle(&Popup::fadeNumber))));
}

void Popup::fadeNumber() {
    const pf::NodePtr number = std::exchange(_risingNumber, nullptr);
    playThenRecycle(*number,
                    pf::spawn(pf::fadeOut(0.2), pf::scaleTo(0.2, 0, number->scaleY()), pf::moveTo(0.2, {0, 350})));
}

void Popup::showRestraint(int mark) {
    const auto word = tipImage("rest_" + std::to_string(mark));
    word->setPosition(0, 90);
    _layer->addChild(word, WORD_DEPTH);
    playThenRecycle(*word, pf::sequence(pf::delay(0.9), pf::spawn(pf::fadeOut(0.2), pf::moveTo(0.2, {0, 410}))));
}

void Popup::showWord(const std::string& word) {
    const auto image = tipImage(word);
    image->setPosition(0, 50);
    image->setOpacity(0);
    _layer->addChild(image, WORD_DEPTH);
    playThenRecycle(*image, pf::sequence(pf::fadeIn(0.085), pf::scaleTo(0.17, 2),
                                         pf::spawn(pf::scaleTo(0.34, 2.5), pf::fadeOut(0.34))));
}

void Popup::showArrow(const std::string& name, double value) {
    const bool rises = value > 0;
    const auto group = pf::make();
    const auto put = [&group](const pf::NodePtr& piece, double x, double y) {
        piece->setAnchor(pf::anchor::BottomLeft);
        piece->setPosition(x, y);
        group->addChild(piece);
    };
    put(tipImage(rises ? "up" : "down"), 0, 0);
    put(tipImage(name + (rises ? "_up" : "_down")), 30, -5);
    const auto number = fw::ImageNumPool::getImage(rises ? fw::ImageNumPool::PATH_YELLOW : fw::ImageNumPool::PATH_BLUE,
                                                   std::abs(value));
    number->setScale(0.4);
    put(number, (85 - number->width() * 0.4) / 2, rises ? -35 : 35);

    group->setPosition(-30, 150);
    _layer->addChild(group, ARROW_DEPTH);
    _arrows.push_back({group, name, value});
    const auto gone = makeHandle([this, shown = group.get()] {
        std::erase_if(_arrows, [shown](const Arrow& arrow) { return arrow.group.get() == shown; });
    });
    playThenRecycle(*group, pf::sequence(pf::delay(0.5), pf::moveTo(0.51, {-30, rises ? 200 : 110}), pf::call(gone)));
}

// A number that comes where an arrow group shows would lie over it ("↓物防" on the red figure, the arrow first): the
// group goes back to the front of the queue, to show again once the number has gone, for legibility.
void Popup::sendArrowsBack() {
    for (auto arrow = _arrows.rbegin(); arrow != _arrows.rend(); ++arrow) {
        arrow->group->stopAllActions();
        recycle(*arrow->group);
        _queue.push_front(waitingArrow(arrow->name, arrow->value));
    }
    _arrows.clear();
}

}  // namespace gm::Plugin
