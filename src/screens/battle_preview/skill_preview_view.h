// Plays one skill script again and again on the line-up that the script names for it.
#pragma once

#include "battle/timeline/fight_handle.h"
#include "battle/timeline/script_book.h"
#include "model/battle_preview/battle_preview_routes.h"
#include "screens/battle_preview/preview_view.h"

namespace gm::BattlePreview {

class SkillPreviewView : public PreviewView {
public:
    // PreviewView is built first and gets only the view name; the by-value args are then moved
    // into _args, so the view keeps its own set.
    explicit SkillPreviewView(SkillPreviewArgs args) : PreviewView(SKILL_PREVIEW_VIEW.name), _args(std::move(args)) {}

    void initialize() override;

private:
    void finalize() override;
    Fight::Config::Style style() const;
    void addUnit(const std::string& key, const Script::PreviewCast::Unit& unit, int side);
    void addUnits(const std::string& prefix, const std::vector<Script::PreviewCast::Unit>& units, int side);
    void playWhenIdle();
    void play();

    SkillPreviewArgs _args;
    // Null until a page is assigned. A raw pointer: destroying the view does not free the page,
    // and the page has to outlive every use made of it here.
    const Script::ScriptBook::Page* _page = nullptr;
    FightData::FightHandle::NamedUnits _units;
    FightData::FightHandlePtr _handle;
    double _startTime = 0;
};

}  // namespace gm::BattlePreview
