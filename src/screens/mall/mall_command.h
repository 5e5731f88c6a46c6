// Carries the crystal store's and the GM panel's requests to the server, and passes the store's entries on. It lives
// while the shop panel or the GM panel is open.
#pragma once

#include "framework/command.h"

namespace p14 {
class sc_14040;
}  // namespace p14

namespace gm::Mall {

struct MallPurchase;
struct GmGrant;

class MallCommand : public fw::Command {
public:
    static constexpr const char* NAME = "Mall.MallCommand";
    MallCommand();
    void initialize() override;

private:
    void onViewInit();
    void onViewBuy(const MallPurchase& purchase);
    void onViewGmBuy(const GmGrant& grant);
    void onProto14040(const p14::sc_14040& answer);
};

}  // namespace gm::Mall
