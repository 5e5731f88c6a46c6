// The fixture of the features that read the bag: items arrive as the server sends them.
#pragma once

#include "model/pack/pack_data_proxy.h"
#include "support/model/model_test.h"

namespace test {

/// The bag's command runs; the first item list has not come yet.
class BagTest : public ModelTest {
public:
    /// An item with the id 0_`lowId`: in the bag and of its template's quality, unless `changes` to its
    /// `item_detail_info` say otherwise.
    struct Stack {
        unsigned lowId = 0;
        int templateId = 0;
        int amount = 1;
        std::string changes{};
    };

    BagTest();

    /// Pushes one item list.
    void pushItems(const std::vector<Stack>& stacks);

    gm::Pack::PackDataProxy& bag;
};

}  // namespace test
