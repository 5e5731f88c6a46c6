// The market's data: a value object of its own, and its texts. The market command sets itself as `net` while it
// lives, which is only while the market screen is open.
#pragma once

#include <optional>
#include <string>

#include "framework/data_proxy.h"

namespace gm::Market {

class MarketCommand;

struct MarketVo {};

class MarketDataProxy : public fw::DataProxy {
public:
    MarketDataProxy() : DataProxy("Market.MarketDataProxy") {}

    const MarketVo& marketVo() const { return _marketVo; }
    /// Entry `line` of the market's text file; nothing for a line that it lacks.
    static std::optional<std::string> langTxt(int line);

    MarketCommand* net = nullptr;

private:
    MarketVo _marketVo;
};

}  // namespace gm::Market
