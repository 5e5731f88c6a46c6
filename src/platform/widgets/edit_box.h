// A box to type into, with input-method composition, paste and a length limit.
#pragma once

#include "platform/input/input.h"
#include "platform/widgets/image.h"

namespace pf {

class Text;

enum class EditEvent : std::uint8_t {
    Began,
    Changed,    ///< The player has changed the text.
    Returned,   ///< Editing is over, by the Enter key or in any other way.
    Submitted,  ///< Follows `Returned` when it was the Enter key.
};

/// A tap starts editing. Its picture, if it has one, is its background.
class EditBox : public Image, private TextReceiver {
public:
    enum class Mode : std::uint8_t { SingleLine, MultiLine, Numeric, Password };

    explicit EditBox(Size size = {200, 44});

    std::string text() const;
    /// Cut to the length limit. Sends no event.
    void setText(std::string_view text);
    const std::string& placeholder() const { return _placeholder; }
    void setPlaceholder(std::string placeholder);
    /// In characters; 0 is no limit.
    void setMaxLength(int characters);
    /// `MultiLine` wraps the text; Enter ends the editing there too.
    void setMode(Mode mode);
    void setAllCapitals(bool capitals) { _capitals = capitals; }

    void setFontSize(double fontSize);
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);

    void setOnEdit(std::function<void(EditEvent)> handler) { _onEdit.set(std::move(handler)); }
    bool isEditing() const { return _editing; }
    void beginEditing();
    void endEditing();

    std::string shownText() const override;

protected:
    NodePtr cloneSelf() const override { return std::make_shared<EditBox>(*this); }
    void onCloned(const Node& original) override;
    bool isControl() const override { return true; }
    void onTapped() override { beginEditing(); }
    void onFrame(double dt) override;
    void arrange() override;

private:
    void onText(const std::string& text) override;
    void onComposition(const std::string& text) override;
    void onKey(KeyEvent::Key key) override;
    void onFocusLost() override;

    bool accepts(char32_t character) const;
    void erase(size_t index);
    std::u32string displayed() const;
    Vec2 showLine(const std::u32string& characters, size_t caret, double room);
    Vec2 showLines(const std::u32string& characters, size_t caret, double room);

    std::shared_ptr<Text> _label;
    NodePtr _caretMark;
    std::u32string _characters;
    std::u32string _composition;
    std::string _placeholder;
    size_t _caret = 0;
    size_t _maxLength = 0;
    Mode _mode = Mode::SingleLine;
    Color _textColor = colors::White;
    Color _placeholderColor = colors::Grey;
    double _blinkTime = 0;
    bool _capitals = false;
    bool _editing = false;
    Handler<void(EditEvent)> _onEdit;
};

}  // namespace pf
