// The game's one item detail popup. It shows a snapshot, and its buttons only send events or open a feature.
#pragma once

#include "framework/view.h"
#include "model/hero/hero_info_events.h"
#include "model/pack/pack_routes.h"
#include "platform/widgets/widget.h"

namespace gm::Pack {

struct RowPlaces;

class ItemInfoView : public fw::View {
public:
    /// Opens nothing for a template that the tables lack, nor for a bag id that the bag lacks, which it reports.
    static void open(ItemInfoArgs args);

    /// Takes what `open` has checked and completed.
    explicit ItemInfoView(ItemInfoArgs args);
    void initialize() override;

    /// 1 is the right button, and 2 the close button.
    Targets getGuideTargetByChildIndex(const GuideInfo& info) override;
    pf::WidgetPtr getCloseBtn() override { return child("closeBtn"); }
    pf::NodePtr getPopAnimationNode() override { return child("frame_layer/info_layer"); }

private:
    template <class T = pf::Widget>
    std::shared_ptr<T> inPanel(std::string_view path) const;

    void onSendHero(const HeroRef& hero);
    void setHero(std::optional<Id64> heroId, bool isOthersHero);

    void showDetails();
    void showEquipment(const ItemVO* record);
    /// The layout's marks of where a list row's texts stand.
    RowPlaces rowPlaces() const;
    template <class Info>
    void showTitles(const Info& info);
    void showButtons();
    void showButton(std::string_view name, PackConst code);

    /// Absent for a template, and for the record of a preview.
    std::optional<Id64> focusedId() const;
    bool isActionable() const;
    void press(PackConst code);
    bool hasUseLevel(PackConst code) const;
    void act(PackConst code);

    ItemInfoArgs _args;
    int _templateId;
    std::optional<Id64> _heroId;  ///< Whose suit pieces count; zero is the player.
    bool _isOthersHero = false;
};

}  // namespace gm::Pack
