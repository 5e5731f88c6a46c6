// The port through which models speak to the player: toasts, message boxes, the busy layer, notices and sounds.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gm {

/// Names of the caption pictures of a message box with one or two buttons.
namespace BUTTON {
inline constexpr char OK[] = "queding";
inline constexpr char CANCEL[] = "qvxiao";
inline constexpr char RECHARGE[] = "chongzhi";
inline constexpr char CLOSE[] = "guanbizi";
inline constexpr char ENTER_ACTIVITY[] = "jinruhuodong";
}  // namespace BUTTON

enum class ButtonIcon { GOLD = 1, CRYSTAL, BIND_CRYSTAL };

namespace Common::MessageBox {
/// The older form of a box's buttons: a sum of these flags, shown from the left in this order. Other bits are ignored.
inline constexpr int BTN_OK = 1 << 10;       ///< caption "queding.png"
inline constexpr int BTN_OK_ONCE = 1 << 12;  ///< caption "queding.png", and the check box with it
inline constexpr int BTN_CANCEL = 1 << 14;   ///< caption "qvxiao.png"

/// The flags of `mask` that make buttons, from the left.
std::vector<int> buttonsOfMask(int mask);
}  // namespace Common::MessageBox

/// The "do not remind me" check box as a box reports it.
enum class CheckBoxState { TICKED = 0, UNTICKED = 1 };

/// How a message box was closed.
struct Answer {
    /// Counted from the left, or the chosen flag of a `buttonMask`; a tap on the backdrop is the rightmost button.
    int button = 1;
    std::optional<CheckBoxState> checkBoxState{};  ///< absent when the box has no check box
    std::optional<std::string> context{};  ///< the body's text; absent when the backdrop closed an edit or tip box

    bool ticked() const { return checkBoxState == CheckBoxState::TICKED; }
};

/// A message box. Only one shows at a time: a second is dropped, and its `onClose` never runs.
struct Confirm {
    enum class Body { PLAIN, RICH, EDIT };

    std::string text = " ";
    /// One or two `BUTTON` pictures, or three or four captions. Without any, no box shows.
    std::vector<std::string> buttons{};
    /// In place of `buttons`, a sum of `MessageBox::BTN_...` flags: the answer is then the chosen flag. A mask of 0 or
    /// less shows no box.
    std::optional<int> buttonMask{};
    std::function<void(const Answer&)> onClose{};
    std::string title = "提示";
    bool checkBox = false;
    std::map<int, ButtonIcon> icons{};  ///< by button position
    Body body = Body::PLAIN;            ///< RICH scrolls and takes markup; EDIT offers `text` for editing
    /// Never dropped: it waits for the open box to close, and then shows on the system layer, above everything. A lost
    /// connection's restart prompt is one, which a box that happened to be open would otherwise swallow for good.
    bool urgent = false;
    /// It comes up by itself, not at a tap of the player's, who may be tapping elsewhere just then: for a moment its
    /// backdrop takes a tap without answering, so that a tap meant for what lay under it does not dismiss it unseen.
    bool unasked = false;
};

/// The layer that blocks input while the client waits. It stays up after `onTimeout`, until `closeBusy`.
struct Busy {
    std::function<void()> onTimeout{};
    double delay = 0.2;         ///< until the spinner appears
    double waitDuration = 5.0;  ///< from then until `onTimeout`
};

/// Filled by `Runtime::install<Prompts, Filler>()`. Until then nothing shows, and no box is ever answered.
class Prompts {
public:
    virtual ~Prompts() = default;

    /// A floating text. An empty one shows nothing.
    virtual void toast(const std::string& text);
    /// A floating text in rich-text markup.
    virtual void toastWithColor(const std::string& markup);
    /// A word picture in the middle of the screen, with a motion such as "s2b,up".
    virtual void pictureText(const std::string& pictureId, const std::string& style);
    virtual void confirm(Confirm box);
    virtual void showBusy(Busy busy);
    virtual void closeBusy();
    /// Floats one gained item at once. Queueing gains is the bag's business: see `FeatureLinks::showGain`.
    virtual void gainedItem(int templateId, std::int64_t amount);
    /// The line-up's new power and its change. The tip itself ignores a change of 0 and players below its level.
    virtual void powerChange(int total, int change);
    virtual void playSound(const std::string& effectName);

    /// A box with only an OK button.
    void alert(std::string text, std::function<void()> onClose = {});
    /// A box with OK and Cancel; `unasked` as in `Confirm`.
    void ask(std::string text, std::function<void()> onOk, bool unasked = false);
    /// Says that the crystals do not suffice, and offers the recharge screen.
    void queryRecharge();
};

Prompts& prompts();

}  // namespace gm
