// The way to the hero that a contract needs: the hero, and a button to raise one (with a hero id) or to summon one
// (without).
#pragma once

#include "framework/view.h"
#include "model/hero/hero_routes.h"

namespace gm {

class ContractGotoView : public fw::View {
public:
    static constexpr int HOTEL_SYSTEM = 207;

    explicit ContractGotoView(const ContractGotoArgs& args);
    void initialize() override;

private:
    void go();

    ContractGotoArgs _args;
};

}  // namespace gm
