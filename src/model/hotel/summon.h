// A summon at the altar, and what it brought.
#pragma once

#include <vector>

namespace gm {

/// One summon; a batch for bound crystals; a batch for trade gold.
enum class SummonType { ST_ONCE = 1, ST_BATCH, ST_BATCH_GOLD };

struct Summon {
    int altarStar = 1;
    SummonType summonType = SummonType::ST_ONCE;
};

struct SummonResult {
    struct Item {
        int templateId = 0;
        int count = 0;
        bool isBind = false;
    };
    struct Partner {
        int templateId = 0;
        int quality = 0;
        int count = 0;
    };

    Summon summon{};
    int costValue = 0;  ///< of doing it again, before any discount
    std::vector<Item> items{};
    std::vector<Partner> partners{};
};

}  // namespace gm
