// What pops up over a battle role: damage and healing numbers, status words and attribute arrows.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/scope.h"
#include "platform/nodes/node.h"

namespace gm::Plugin {

struct HitMarks {
    bool crit = false;
    bool block = false;
    bool shield = false;
    int restraint = 0;  ///< Any but 0 makes the number purple; 1 to 5 also show their word.
};

/// Damage shows at once. All else waits its turn, one every 0.4 seconds, and an arrow also waits for the number that
/// stands where it shows, or goes back to wait when one comes. A value of 0 shows no number and no arrow.
class Popup : public fw::Scope {
public:
    explicit Popup(pf::NodePtr layer);

    void popHp(double value, const HitMarks& marks = {});
    void popHeath(double value);
    void popSuckBlood(double value);
    void popBlock(double value) { queueArrow("gedang", value); }
    void popCrit(double value) { queueArrow("baoji", value); }
    void popPdef(double value) { queueArrow("pdef", value); }
    void popMdef(double value) { queueArrow("mdef", value); }
    void popAtk(double value) { queueArrow("gongji", value); }
    void popOppHurt() { queueWord("opp"); }
    /// 1 is immunity to physical attacks, any other value but 0 to magic.
    void popUnbeatable(int value);
    void popDizzmm() { queueWord("dizzmm"); }
    /// The bar tells a change of fury well enough.
    void popFury(double /*value*/) {}

    void finalize();

private:
    void queueWord(std::string word);
    void queueArrow(std::string name, double value);
    void showNext();
    void showNumber(const char* atlas, double value);
    void fadeNumber();
    void showRestraint(int mark);
    void showWord(const std::string& word);
    void showArrow(const std::string& name, double value);
    void sendArrowsBack();

    struct Waiting {
        std::function<void()> show;
        bool atNumbersHeight = false;
    };
    struct Arrow {
        pf::NodePtr group;
        std::string name;
        double value;
    };
    Waiting waitingArrow(std::string name, double value);

    pf::NodePtr _layer;
    std::deque<Waiting> _queue;
    pf::NodePtr _risingNumber;
    std::vector<Arrow> _arrows;  ///< that show now, oldest first
};

}  // namespace gm::Plugin
