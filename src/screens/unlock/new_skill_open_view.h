// Announces a skill of the protagonist in the middle of an early battle, which waits for it.
#pragma once

#include "model/guide/guide_routes.h"
#include "screens/unlock/function_open_view.h"

namespace tables {
struct FunctionOpen;
struct SkillTemplate;
}  // namespace tables

namespace gm {

class NewSkillOpenView : public FunctionOpenView {
public:
    /// Shows nothing for an id without a row, or below the row's level.
    static void open(int level, int functionId);

    explicit NewSkillOpenView(const tables::FunctionOpen& row);

protected:
    void finalize() override;
    void addToLayer() override;
    void initOpenCfgData() override;
    void initComponent() override;
    std::string getFlyImgPath() const override;
    pf::Vec2 getOpenTargetPosition() const override;
    void flyCompleteCallBack() override;

private:
    void createSkillDesc();
    void createContinueDesc();

    const tables::FunctionOpen& _row;
    const tables::SkillTemplate* _skill = nullptr;
};

}  // namespace gm
