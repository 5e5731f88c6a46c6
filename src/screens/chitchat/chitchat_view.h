// The chat window: five channel tabs, the panel of the selected one, and one input bar for all of them.
#pragma once

#include <map>

#include "framework/view.h"
#include "model/chitchat/chitchat_routes.h"
#include "screens/chitchat/chat_panels.h"

namespace pf {
class EditBox;
}

namespace gm {
class TabGroup;
}

namespace gm::Chitchat {

class ChitchatView : public fw::View {
public:
    explicit ChitchatView(const ChitchatArgs& args);
    void initialize() override;

    /// As a tap on the tab: a refused tab keeps the one shown.
    void changeTabPanel(int index);
    void addItems(const std::string& code);
    /// Slides the window out, then closes it.
    void onButtonClose();

    int selectedTab() const { return _tab; }
    ChatPanel* shownPanel() const;
    pf::EditBox& editBox() const { return *_editBox; }

protected:
    void finalize() override;

private:
    struct Refusal {
        bool refused = false;
        std::string text;
    };
    void addButtons();
    Refusal inputRule() const;
    void applyInputRules();
    void switchMode();
    void sendLine();
    void onVoiceTouch(const pf::Touch& touch);
    void showPrivateMark();
    void moveWithBattle();
    /// False, with the limit's text, for a text of too many faces.
    static bool checkFaces(std::string_view text);

    int _tab = 0;
    std::optional<ChaterInfo> _chaterInfo;
    bool _voiceMode = false;
    Refusal _refusal;  ///< as the input rules last set it
    std::shared_ptr<TabGroup> _tabs;
    std::map<int, std::unique_ptr<ChatPanel>> _panels;
    std::shared_ptr<pf::EditBox> _editBox;
};

}  // namespace gm::Chitchat
