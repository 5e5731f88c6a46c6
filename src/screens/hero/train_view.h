// The hero screen's training tab: four trained attributes against their limits, an unsaved roll beside each, and
// training 1, 5 or 10 times by one of three options that pay essence and nothing, gold or crystal.
#pragma once

#include <array>
#include <memory>

#include "model/core/attributes.h"
#include "screens/hero/hero_tab_view.h"

namespace gm {
class DropDownList;
class RadioButtonGroup;
}  // namespace gm

namespace gm::Util {
class UIValueChangeBar;
}

namespace gm::Hero {

/// The type sent with a training: 3 × (count choice − 1) + option, both counted from 1.
struct TrainingType {
    static constexpr std::array<int, 3> COUNTS = {1, 5, 10};

    struct TimesAndType {
        int countChoice = 1;
        int times = 1;
        int option = 1;
    };

    static int getTrainType(int countChoice, int option) { return 3 * (countChoice - 1) + option; }
    static TimesAndType getTrainTimesAndType(int type) {
        const int choice = (type - 1) / 3 + 1;
        return {choice, COUNTS[static_cast<size_t>(choice - 1)], (type - 1) % 3 + 1};
    }
};

class TrainView : public HeroTabView {
public:
    static constexpr int ATTRIBUTES = 4;
    static constexpr int OPTIONS = 3;
    static constexpr int ESSENCE_TEMPLATE_ID = 302999;
    static constexpr int FIVE_TIMES_LEVEL = 40;
    static constexpr int TEN_TIMES_LEVEL = 60;

    explicit TrainView(HeroTabArgs args);
    ~TrainView() override;
    void initialize() override;
    void updateInfo(std::optional<int> index = {}) override;
    pf::WidgetPtr getTrainBtn() override { return _trainButton; }
    pf::WidgetPtr getSaveBtn() override { return _saveButton; }

    int trainType() const { return _type; }
    bool canTrain() const { return _canTrain; }
    /// What one training of each option costs in essence, from the cost table.
    const std::array<int, OPTIONS>& essenceCosts() const { return _essence; }
    DropDownList& countList() const { return *_countList; }
    /// As a tap on the count list's entry does; public for the guide and tests.
    void chooseCount(int choice);
    void chooseOption(int option);

private:
    void initComponents();
    void readCosts();
    void showCosts(int times);
    void showEssence();
    TrainAttribute limits() const;
    void touchOnTrain();
    void offerCrystals(int shortfall);
    void sendTraining(bool useCrystal);
    void touchOnSave();
    void showRule();
    Id64 heroId() const;

    std::array<std::shared_ptr<Util::UIValueChangeBar>, ATTRIBUTES> _bars{};
    std::shared_ptr<DropDownList> _countList;
    std::unique_ptr<RadioButtonGroup> _options;
    pf::WidgetPtr _trainButton, _saveButton;
    std::array<int, OPTIONS> _essence{};
    double _goldPerTraining = 0;
    int _crystalPerTraining = 0;
    double _goldCost = 0;
    int _crystalCost = 0;
    int _type = 1;
    int _lastCountChoice = 1;
    bool _canTrain = true;
};

}  // namespace gm::Hero
