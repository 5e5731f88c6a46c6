// The popup that compares, row by row, a hero's or the protagonist's values before and after the next evolution.
#pragma once

#include "framework/view.h"
#include "model/core/route.h"

namespace gm::Hero {

struct EvolutionTipArgs {
    int index = 1;  ///< in the roster; 1 is the protagonist

    static EvolutionTipArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(1)}; }
};

inline constexpr Route<EvolutionTipArgs> EVOLUTION_TIP_VIEW{"EvolutionTipView"};

class EvolutionTipView : public fw::View {
public:
    explicit EvolutionTipView(EvolutionTipArgs args);
    void initialize() override;

private:
    void updateInfo();
    void showHero();
    void showCharacter();
    void setRow(const char* name, const std::string& before, const std::string& after);
    void emptyRow(const char* name);
    void moveRow(const char* name, const char* into);
    void setStars(const char* panel, int count);

    int _selectedIndex;
};

}  // namespace gm::Hero
