/*
 * Looks a text up in `txtmarket` and passes a missing one on as nullopt.
 */
#include "model/market/market_data_proxy.h"

#include "model/core/new_lang.h"

namespace gm::Market {

std::optional<std::string> MarketDataProxy::langTxt(int line) {
    return Common::NewLang::getInstance().getText("txtmarket", line);
}

}  // namespace gm::Market
