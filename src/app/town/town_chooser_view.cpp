/*
 * Fills one card for each listed town from the map entry rules and the player's present map, and
 * passes a choice on to the character proxy.
 */
#include "app/town/town_chooser_view.h"

#include "model/core/character_data_proxy.h"
#include "model/core/texts.h"
#include "model/core/world_status.h"
#include "platform/widgets/label.h"

namespace gm::Main {
namespace {

// Each id also names its card in the layout, as in "frame/town710001", so a town added here needs
// a card there.
constexpr int TOWNS[] = {710001, 710002, 710003};

Character::CharacterDataProxy& character() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

}  // namespace

void TownChooserView::initialize() {
    loadLayout("ui/town_chooser.json");
    setModal(true);
    onTap("frame/close", &TownChooserView::closeView);
    for (const int mapId : TOWNS) showTown(mapId);
}

void TownChooserView::showTown(int mapId) {
    const auto card = child("frame/town" + std::to_string(mapId));
    const Character::MapEntry entry = character().checkMapCanIn(mapId);
    const bool here = mapId == worldStatus().mapId();
    // The town he stands in never shows as locked, even if its entry is refused.
    const bool locked = !here && !entry.allowed;

    card->child<pf::Label>("name")->setText(character().getMapNameById(mapId));
    card->child("picture")->setGrey(locked);
    card->child("here")->setVisible(here);
    card->child("go")->setVisible(!here && !locked);
    if (locked) {
        card->child<pf::Label>("condition")
            ->setText(Util::textWithStringID("TEXT_TOWN_LOCKED", {entry.level, entry.chapterName}));
    }
    onTap(card->child<pf::Widget>("go"), [this, mapId] {
        // A transfer that returns false leaves the chooser open.
        if (character().transferMap(mapId)) closeView();
    });
}

}  // namespace gm::Main
