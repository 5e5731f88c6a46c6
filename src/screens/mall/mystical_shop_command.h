// The mystical shop's requests and answers, for as long as its panel is open.
#pragma once

#include "framework/command.h"

namespace p36 {
class sc_36200;
class sc_36201;
class sc_36202;
}  // namespace p36

namespace gm::Mall {

class MysticalShopCommand : public fw::Command {
public:
    MysticalShopCommand() : Command("MysticalShopCommand") {}
    void initialize() override;

private:
    void onViewInit();
    void onViewRefresh(int refreshType);
    void onItemBuy(int goodsId);
    void onProto36200(const p36::sc_36200& answer);
    void onProto36201(const p36::sc_36201& answer);
    void onProto36202(const p36::sc_36202& answer);
};

}  // namespace gm::Mall
