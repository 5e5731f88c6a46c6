// A proposal: the friend, one of three rings, and a declaration typed or spoken.
#pragma once

#include <array>
#include <optional>

#include "framework/view.h"
#include "protocol/id64.h"

namespace pf {
class CheckBox;
class EditBox;
class Label;
struct Touch;
}  // namespace pf

namespace gm::Util {
class UIItemIcon;
}

namespace gm::Marry {

class RequestView : public fw::View {
public:
    // The limit that goes with text typed in the EDITBOX mode; the view's own default declaration,
    // at 17 characters, fits well within it.
    static constexpr int MAX_INPUT_LEN = 30;
    static constexpr char DEFAULT_LOVE_TXT[] = "我愿与你，相守一世，陪你游戏人间。";
    // Numbered from 1, so VOICE is 2 and VOICE_PREVIEW is 3, and no mode has the value 0.
    enum INPUT_MODE { EDITBOX = 1, VOICE, VOICE_PREVIEW };

    RequestView();
    void initialize() override;
    pf::WidgetPtr getCloseBtn() override;

    INPUT_MODE inputMode() const { return _mode; }

protected:
    void finalize() override;

private:
    struct Voice {
        int id = 0;
        std::string fileName;
        // Optional, so that a recording without any text can be told from one whose text is empty.
        std::optional<std::string> text;
        int seconds = 0;
    };

    void buildRings();
    void selectRing(int index);
    void switchMode();
    void showPanel(INPUT_MODE mode);
    void onEditEnded();
    void onTalk(const pf::Touch& touch);
    void onRecorded(const std::string& text, int seconds);
    void onPreview();
    void propose();

    // Has no value until a friend is known, so no id has to be set aside to mean "nobody".
    std::optional<Id64> _friend;
    std::string _friendName;
    int _ring = 1;
    INPUT_MODE _mode = EDITBOX;
    std::string _typed;
    // Held apart from _mode and _typed: the mode in view does not by itself say whether a
    // recording exists.
    std::optional<Voice> _voice;
    std::array<std::shared_ptr<pf::CheckBox>, 3> _boxes;
    std::array<std::shared_ptr<Util::UIItemIcon>, 3> _icons;
    std::shared_ptr<pf::EditBox> _edit;
    pf::Vec2 _panelAt;
    pf::Vec2 _previewTouchEnd;  ///< where the last touch of the recording's preview ended
};

}  // namespace gm::Marry
