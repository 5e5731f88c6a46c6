/*
 * Takes a fashion purchase through its checks before a message is sent. buyFashion handles the bag
 * and the marriage need, and both a fit and a confirmed misfit lead to pickAndBuy, whose picker
 * callback checks the balance last and sends cs_14041.
 */
#include "screens/equipment/fashion_purchase.h"

#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/marry/marry_data_proxy.h"
#include "model/pack/check_item.h"
#include "model/pack/pack_data_proxy.h"
#include "protocol/p14.pb.h"
#include "tables/t_mall_items_table.h"
#include "ui/pickers/number_picker.h"

namespace gm::Equipment {
namespace {

std::int64_t crystalsFor(int currency) {
    const CharacterVO& player = Util::getCharacterVO();
    // Recharged crystals stand in for bound ones, as the server counts them.
    const std::int64_t recharged = player.rechargingDiamond.get();
    // With 30 recharged and 50 bound crystals, a price in bound crystals can draw on 80, and one
    // in any other currency on 30.
    return currency == RESOURCE::BOUND_CRYSTAL ? recharged + player.boundDiamond.get() : recharged;
}

void pickAndBuy(int count, const tables::MallItems& mallInfo) {
    const auto picker = pf::make<Common::NumberPicker>(count, count);
    picker->setItemInfo(mallInfo.item_id, count);
    const auto info = picker->getInfoLabel();
    const int price = mallInfo.current_price;
    const int mallItem = mallInfo.mall_item_id;
    const int currency = mallInfo.currency_type;
    picker->setCallback(
        [mallItem, price, currency](int pieces) {
            // The balance is read at confirmation, so crystals gained or spent while the picker is
            // open count. Widening the price first makes the product 64-bit.
            if (crystalsFor(currency) < std::int64_t{price} * pieces) return prompts().queryRecharge();
            p14::cs_14041 request;
            request.set_mall_item_id(mallItem);
            request.set_buy_num(pieces);
            fw::send(request);
        },
        [info, price](int pieces) {
            info->setText(Util::textWithStringID("TEXT_MALL_BUY_TIP_TOTAL_PRICE", {price * pieces}));
        });
    picker->show();
}

}  // namespace

void buyFashion(int count, const tables::MallItems& mallInfo) {
    if (fw::getDataProxy<Pack::PackDataProxy>().isPackFull()) return prompts().toast("包裹已满，请先清理包裹！");
    const auto need = Pack::CheckItem::checkNeedMarry(mallInfo.item_id);
    const bool married = fw::getDataProxy<Marry::MarryDataProxy>().isMeMarry();
    // No need, or a need of 0, fits everyone. MARRIED fits only a married player: for a single one
    // true == false fails and the question is asked. Any other value fits only a player who is not
    // married.
    const bool fits = !need || *need == 0 || (*need == static_cast<int>(Marry::MarryState::MARRIED)) == married;
    if (fits) return pickAndBuy(count, mallInfo);
    const char* question =
        married ? "该时装需为单身状态才可穿戴，确定要购买吗？" : "该时装需为已婚状态才可穿戴，确定要购买吗？";
    // mallInfo is copied into the callback, which then does not depend on the caller's reference
    // when the player answers.
    prompts().ask(question, [count, mallInfo] { pickAndBuy(count, mallInfo); });
}

}  // namespace gm::Equipment
