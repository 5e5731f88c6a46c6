// Experience retrieval: the stored experience, taken back in one of three kinds that return more for more crystals.
#pragma once

#include <cstdint>
#include <map>

#include "framework/view.h"

namespace gm::Activity {

class RetrieveExpView : public fw::View {
public:
    enum RETRIEVE_TYPE { WHITE = 1, GREEN = 2, PUPLE = 3 };

    RetrieveExpView();
    void initialize() override;

    /// The experience a kind returns of what is stored: its share, rounded up.
    static std::int64_t amountOf(std::int64_t stored, int rate);

private:
    void onUpdateStoreExp(std::int64_t exp);
    void onUpdateSpendInfo(const std::map<int, int>& prices);
    void retrieveExp(int kind);
    void showVipLine();

    std::map<int, int> _rates;
    std::map<int, std::int64_t> _amounts;
};

}  // namespace gm::Activity
