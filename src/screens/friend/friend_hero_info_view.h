// Another player's line-up, read-only: a row of heads (the protagonist, then the heroes on the line-up) and, for the
// selected one, its name, grade, model, equipment, skills and attributes; a second tab shows the protagonist's
// fashion. It reuses the hero screen's layouts with their editing parts hidden.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "framework/view.h"
#include "protocol/id64.h"

namespace tables {
struct PartnerTemplate;
}
namespace p10 {
class sc_10014;
class sc_10015;
}  // namespace p10

namespace gm {
class TabGroup;
}
namespace gm::Common {
class ArmatureUI;
class CircleListView;
}  // namespace gm::Common
namespace gm::Plugin {
class Effect;
}
namespace gm::Util {
class UIHeroTypeIcon;
class UISkillIcon;
class UIStar;
}  // namespace gm::Util
namespace pf {
class Label;
class Node;
class Widget;
}  // namespace pf

namespace gm::Friend {

class FriendHeroInfoView : public fw::View {
public:
    static constexpr int CELLS = 6;
    static constexpr double SKILL_SHIFT = 102;
    enum class Mode { Attributes, Fashion };

    /// One hero of the summary's line-up, with its template row.
    struct HeroRow {
        Id64 id;
        int templateId = 0;
        int estimate = 0;
        int level = 0;
        int quality = 0;
        int star = 0;
        const tables::PartnerTemplate* row = nullptr;
    };

    explicit FriendHeroInfoView(Id64 playerId);
    ~FriendHeroInfoView() override;
    void initialize() override;

    Id64 playerId() const { return _playerId; }
    const std::vector<HeroRow>& heroRows() const { return _rows; }
    int selectedIndex() const { return _selected; }
    Mode mode() const { return _mode; }
    /// The pair stands for a married protagonist; the single model otherwise.
    bool showsPair() const { return _pairShown; }
    const std::string& singleModel() const { return _singleModelName; }
    const std::shared_ptr<Common::CircleListView>& heads() const { return _heads; }

protected:
    void finalize() override;

private:
    void initComponents();
    void makeHeadList();
    void addTouchHandlers();
    void onSummary(const p10::sc_10014& summary);
    void onDetail(const p10::sc_10015& detail);
    void fillEntry(pf::Widget& item, int index);
    void onTab(int tab);
    const HeroRow* baseRow() const;
    void selectEntry(int index);
    void showDetail(const p10::sc_10015& detail, Mode mode);
    void showBase(const p10::sc_10015& detail);
    std::string showEquipment(const p10::sc_10015& detail, std::string model);
    void showModel(bool protagonist, const std::string& model);
    void showPair(const std::string& model);
    void showSkills(const p10::sc_10015& detail);
    void showAttributes(const p10::sc_10015& detail);
    void pageSkills(bool right);
    void setText(const std::string& path, const std::string& text) const;
    bool isMarried() const;

    Id64 _playerId;
    std::unique_ptr<p10::sc_10014> _summary;
    std::vector<HeroRow> _rows;
    int _selected = 0;
    Mode _mode = Mode::Attributes;
    std::unique_ptr<p10::sc_10015> _attributesDetail;
    std::unique_ptr<p10::sc_10015> _protagonistDetail;
    Id64 _shownHero;
    double _skillHomeX = 0;
    bool _pairShown = false;
    std::string _singleModelName;

    std::shared_ptr<TabGroup> _tabs;
    std::shared_ptr<Common::CircleListView> _heads;
    std::shared_ptr<Util::UIHeroTypeIcon> _typeIcon;
    std::shared_ptr<Util::UIStar> _stars;
    std::shared_ptr<Common::ArmatureUI> _single, _own, _spouse;
    std::shared_ptr<pf::Label> _ownName, _spouseName;
    std::shared_ptr<Plugin::Effect> _ring;
    std::array<std::shared_ptr<Util::UISkillIcon>, CELLS> _skills{};
    std::map<const pf::Node*, Id64> _equipIds;  ///< the piece each equipment cell shows
};

}  // namespace gm::Friend
