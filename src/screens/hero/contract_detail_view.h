// The detail of one contract: the hero it binds, with its quality and star, the effect and the story.
#pragma once

#include "framework/view.h"
#include "model/hero/hero_routes.h"

namespace gm {

/// Any tap closes it.
class ContractDetailView : public fw::View {
public:
    explicit ContractDetailView(const ContractDetailArgs& args);
    void initialize() override;

private:
    ContractDetailArgs _args;
};

}  // namespace gm
