// The reward of a won stage: five cards, of which the player flips one for each star.
#pragma once

#include <array>

#include "framework/view.h"
#include "model/dungeons/dungeons_routes.h"
#include "screens/battle/results/card_division.h"

namespace p16 {
class sc_16019;
}

namespace gm {

class TurnRewardView : public fw::View {
public:
    explicit TurnRewardView(TurnRewardArgs args);

    void initialize() override;
    /// 1 is the back of the card that the parameter names; 2 the OK button.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;

protected:
    void finalize() override;

private:
    struct Card {
        pf::WidgetPtr face;
        pf::WidgetPtr back;
        bool flipped = false;
    };

    bool hasCards() const { return !_args.items.empty(); }
    pf::WidgetPtr part(const std::string& path) const { return child("frame/bg/" + path); }
    pf::WidgetPtr starAt(int number) const;
    void buildWidgets();
    void fillData();
    void listen();

    void playEntrance();
    void onSlidIn();
    void onBadgeShown();
    void flyIn(size_t index);

    void touchOnCard(Card& card);
    void flipByItself();
    void turnOver(Card& card, const Dungeons::Item* item, bool won);
    void breakStar(int number);
    void endFlipping();
    void revealOthers();

    void showDoublePanel();
    void buyDouble();
    void onDoubleAnswer(const p16::sc_16019& answer);

    TurnRewardArgs _args;
    CardDivision _division;
    std::array<Card, CARD_COUNT> _cards;
    int _opened = 0;
    bool _playsItself = false;
    /// While the double is asked for, another press would pay twice and a tap that closed would lose the answer.
    bool _awaitsDouble = false;
};

}  // namespace gm
