#include "ui/dialogs/message_box.h"

#include <array>
#include <cmath>
#include <deque>
#include <utility>

#include "framework/game/state.h"
#include "framework/runtime.h"
#include "framework/view.h"
#include "model/core/audio_manager.h"
#include "model/core/markup.h"
#include "model/pack/pack_data_proxy.h"
#include "platform/engine.h"
#include "platform/nodes/reparent.h"
#include "platform/nodes/scene.h"
#include "platform/text/font.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/scroll_view.h"
#include "ui/lists/scroll_bar.h"
#include "ui/node_helpers.h"
#include "ui/popup_layers.h"
#include "ui/text/phrase_labels.h"
#include "ui/text/rich_phrase_lines.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"

namespace gm::Common {
namespace {

constexpr std::size_t MOST_BUTTONS = 4;
constexpr std::array<std::array<std::string_view, MOST_BUTTONS>, MOST_BUTTONS> BUTTON_ROWS{{
    {"btn_ok"},
    {"btn_ok", "btn_cancel"},
    {"btn_left", "btn_mid", "btn_right"},
    {"btn_1", "btn_2", "btn_3", "btn_4"},
}};
constexpr double SINGLE_BUTTON_SHIFT = 107;
constexpr double DROP_WITHOUT_CHECK_BOX = 25;
/// A plain body that scrolls is this wide, clear of the bar; one that does not takes the label's whole width.
constexpr double SCROLLED_WIDTH = 450;
/// A rich body takes the same width: at 430 more rules ended their lines inside a word ("…获得好心 / 值，").
constexpr double RICH_WIDTH = SCROLLED_WIDTH;
constexpr double RICH_FONT_SIZE = 18;
/// A plain body scrolls when, at this size, its label's size, and at the scrolled width, it is taller than the label.
constexpr double PLAIN_MEASURE_FONT_SIZE = 18;
constexpr pf::Size EDIT_AREA{450, 160};
constexpr pf::Color EDIT_TEXT_COLOR{96, 57, 28};
constexpr double EDIT_FONT_SIZE = 18;
constexpr int CONTENT_Z_ORDER = 2;
constexpr int TOP_Z_ORDER = 999;
/// How long the backdrop of a box that came up by itself takes taps without answering (as the level race's result).
constexpr double UNASKED_ARRIVAL_SECONDS = 0.5;

/// One button as the box shows it, and the id that its tap reports.
struct Slot {
    std::string caption;  ///< a picture's name without ".png", or a text
    bool isPicture = true;
    bool isOk = false;
    int id = 1;
};

std::vector<Slot> slotsOf(const Confirm& request) {
    std::vector<Slot> slots;
    if (request.buttonMask) {
        for (const int flag : MessageBox::buttonsOfMask(*request.buttonMask)) {
            const bool isOk = flag != MessageBox::BTN_CANCEL;
            slots.push_back({isOk ? BUTTON::OK : BUTTON::CANCEL, true, isOk, flag});
        }
        return slots;
    }
    const bool pictures = request.buttons.size() <= 2;
    for (const std::string& name : request.buttons) {
        slots.push_back({name, pictures, name == BUTTON::OK, static_cast<int>(slots.size()) + 1});
    }
    return slots;
}

bool showsCheckBox(const Confirm& request) {
    return request.checkBox || (request.buttonMask && (*request.buttonMask & MessageBox::BTN_OK_ONCE) != 0);
}

std::string_view iconPicture(ButtonIcon icon) {
    if (icon == ButtonIcon::GOLD) return "jinbi.png";
    return icon == ButtonIcon::CRYSTAL ? "shuijing.png" : "bangdingshuijing.png";
}

/// The node and everything in it stop taking touches, so that taps fall through to what lies under it.
void stopTouches(pf::Node& node) {
    if (auto* widget = dynamic_cast<pf::Widget*>(&node)) widget->setTouchEnabled(false);
    for (const auto& child : node.children()) stopTouches(*child);
}

/// Only listed among the state's views, never opened as one: nothing but the player's tap closes it.
class Box : public fw::View {
public:
    explicit Box(Confirm request)
        : View(std::string(MessageBox::NAME)),
          _request(std::move(request)),
          _slots(slotsOf(_request)),
          _showsCheckBox(showsCheckBox(_request)) {}

    void open(pf::Node& parent, int zOrder) {
        widgetFromJsonFile("ui/new_messagebox.json");
        setModal(true);
        _container = child("container");
        _fg = child("container/fg");
        child("container/titleBg")->setVisible(!_request.title.empty());
        _fg->child<pf::Label>("lbl_title")->setText(_request.title);
        _checkBox = _fg->child<pf::CheckBox>("remind_layer");
        Util::setShown(*_checkBox, _showsCheckBox);
        showBody();
        for (int position = 1; position <= buttonCount(); ++position) activateButton(position);
        onTap("panel_translucent", &Box::onBackdrop);

        parent.addChild(getLayer(), zOrder);
        fw::currentState().appendEntry(shared_from_this());
        holdGains(true);
        every(0, &Box::unlistWhenOrphaned);
        Util::runPopupAnimation(_container, makeHandle([this] { _opening = false; }));
        if (_request.unasked) _arriving = after(UNASKED_ARRIVAL_SECONDS, [] {});
    }

    /// A box whose parent has gone, as a battle's layers do, must not keep all later boxes from opening.
    void unlistWhenOrphaned() {
        if (!getLayer()->isInside(*fw::currentState().getScene())) unlist();
    }

    void setVisible(bool) override {}

    Targets getGuideTargetByChildIndex(const GuideInfo& info) override {
        return getTargetListByIndexList(info, {_fg->child<pf::Widget>("btn_ok")});
    }

private:
    int buttonCount() const { return static_cast<int>(_slots.size()); }

    /// The gains would float over the box's text: they wait while it is open.
    void holdGains(bool hold) {
        if (std::exchange(_holdsGains, hold) != hold) fw::getDataProxy<Pack::PackDataProxy>().holdGets(hold);
    }

    void showBody() {
        const auto label = _fg->child<pf::Label>("lbl_text");
        const auto scroll = _fg->child<pf::ScrollView>("body_scroll");
        label->setVisible(_request.body == Confirm::Body::PLAIN);
        switch (_request.body) {
            case Confirm::Body::PLAIN: return showPlainBody(label, *scroll);
            case Confirm::Body::RICH: return showRichBody(*scroll);
            case Confirm::Body::EDIT: return showEditBody(*label);
        }
    }

    void showPlainBody(const std::shared_ptr<pf::Label>& label, pf::ScrollView& scroll) {
        label->setText(unescapeMarkup(_request.text));
        const auto measure = pf::make<RichTextField>();
        measure->setText(_request.text, SCROLLED_WIDTH, PLAIN_MEASURE_FONT_SIZE);
        if (measure->getSize().height <= label->height()) {
            breakBetweenPhrases(*label);
            return;
        }
        label->removeFromParent();
        label->setArea({SCROLLED_WIDTH, 0});
        label->setAlignment(pf::HAlign::Left);
        label->setAnchor({0, 1});
        const double pitch = pf::Engine::current().font().lineHeight(label->fontSize()) + label->style().lineSpacing;
        putInScroll(scroll, label, label->size(), pitch);
    }

    /// A few centred lines: one that ends inside a word reads as a fault (拒绝求 / 婚), unless the line more that
    /// ending them between phrases may take no longer fits the label.
    static void breakBetweenPhrases(pf::Label& label) {
        breakLinesBetweenPhrases(label);
        if (label.textSize().height > label.height()) breakLinesBetweenPhrases(label, false);
    }

    /// Its lines end between phrases, as a plain body's do ("…自动开启（需在活动开启 / 前达到）" split a word).
    void showRichBody(pf::ScrollView& scroll) {
        _richText = pf::make<RichTextField>();
        const std::string lines =
            breakRichTextBetweenPhrases(_request.text, RICH_WIDTH, RICH_FONT_SIZE, Clauses::KeptWhole);
        _richText->setText(lines, RICH_WIDTH, RICH_FONT_SIZE, LCColor::BROWN);
        const pf::Size size = _richText->getSize();
        putInScroll(scroll, _richText, size, size.height / std::max(1, _richText->getLineNum()));
    }

    /// The field that takes the typing cannot be seen: the label over it shows the text, and takes it when the typing
    /// ends, so that the box keeps its look while the phone's keyboard is up.
    void showEditBody(const pf::Label& textArea) {
        const auto content = pf::make<pf::Node>();
        const auto background = UiFactory::createImage("new_diban2.png", {.anchorPoint = {0, 0}, .opacity = 0});
        background->setCascadeOpacity(false);
        content->addChild(background);
        _input = UiFactory::createEditBox(EDIT_AREA.width, EDIT_AREA.height,
                                          {.fontSize = 1, .anchorPoint = {0, 0}, .x = 50, .y = 30});
        _input->setName("body_input");
        background->addChild(_input);
        _editedText = pf::make<pf::Label>(_request.text, EDIT_FONT_SIZE, EDIT_TEXT_COLOR);
        _editedText->setName("body_text");
        _editedText->setArea(EDIT_AREA);
        _editedText->setAlignment(pf::HAlign::Left, pf::VAlign::Top);
        _editedText->setAnchor({0, 1});
        _editedText->setPosition(50, 190);
        background->addChild(_editedText);
        _input->setOnEdit(makeHandle([this](pf::EditEvent event) { onEdit(event); }));
        content->setPosition(textArea.x() - textArea.width() / 2 - 50, textArea.y() - textArea.height() / 2 - 40);
        _fg->addChild(content, CONTENT_Z_ORDER);
    }

    void onEdit(pf::EditEvent event) {
        if (event == pf::EditEvent::Began) _input->setText(_editedText->text());
        if (event != pf::EditEvent::Returned) return;
        _editedText->setText(_input->text());
        _input->setText("");
    }

    // A text that scrolls shows whole lines, and a bar beside it says that there is more.
    void putInScroll(pf::ScrollView& scroll, const pf::NodePtr& text, pf::Size size, double linePitch) {
        scroll.setVisible(true);
        if (size.height > scroll.height() && !_showsCheckBox) reachDownToTheCheckBoxsPlace(scroll);
        if (size.height > scroll.height() && linePitch > 0) {
            const double whole = std::max(1.0, std::floor(scroll.height() / linePitch)) * linePitch;
            const double above = 1 - scroll.anchor().y;  // the top edge stays
            scroll.setY(scroll.y() + above * (scroll.height() - whole));
            scroll.setSize({scroll.width(), whole});
        }
        scroll.setContentSize({scroll.width(), size.height});
        scroll.addChild(text);
        text->setPosition((scroll.width() - size.width) / 2, scroll.contentSize().height);
        if (size.height <= scroll.height()) return;
        const auto bar = _fg->add<BaseScrollBar>();
        bar->setName("body_scroll_bar");
        bar->initBg();
        bar->setTarget(scroll.shared<pf::ScrollView>());
    }

    /// A box without its check box shows more of a long text, down to where the check box would stand.
    void reachDownToTheCheckBoxsPlace(pf::ScrollView& scroll) {
        const double room = scroll.boundingBox().y - _checkBox->boundingBox().y;
        if (room <= 0) return;
        scroll.setY(scroll.y() - room * (1 - scroll.anchor().y));  // the top edge stays
        scroll.setSize({scroll.width(), scroll.height() + room});
    }

    void activateButton(int position) {
        const auto button = _fg->child<pf::Button>(BUTTON_ROWS[buttonCount() - 1][position - 1]);
        const Slot& slot = _slots[position - 1];
        button->setVisible(true);
        if (slot.isPicture) {
            captionPicture(*button)->setPicture(slot.caption + ".png");
        } else {
            button->setTitle(slot.caption);
        }
        if (position == 1 && buttonCount() <= 2 && !slot.isOk) button->setPicture("anniu_lan.png");
        if (const auto icon = _request.icons.find(position); icon != _request.icons.end()) {
            const auto image = button->add<pf::Image>(iconPicture(icon->second));
            image->setPosition(image->width() / 2, button->height() / 2);
        }
        if (buttonCount() == 1) button->setX(button->x() + SINGLE_BUTTON_SHIFT);
        if (!_showsCheckBox) button->setY(button->y() - DROP_WITHOUT_CHECK_BOX);
        onTap(button, [this, id = slot.id] { onButton(id); });
    }

    /// The rows of three and four buttons carry titles; a mask's picture goes on a caption of their own.
    static std::shared_ptr<pf::Image> captionPicture(pf::Button& button) {
        if (const auto caption = button.findDescendant("text")) return caption->shared<pf::Image>();
        const auto caption = button.add<pf::Image>();
        caption->setName("text");
        caption->setPosition(button.size().center());
        return caption;
    }

    void onButton(int id) {
        if (_opening || _closing) return;
        AudioManager::getInstance().playEffectWithName("effect_button_click");
        close(id, _editedText ? _editedText->text() : _richText ? _richText->getText() : _request.text);
    }

    /// A departure from the box's backdrop, which answers at once, while a box that came up by itself arrives.
    void onBackdrop() {
        if (_closing || _arriving.isRunning()) return;
        close(_slots.back().id, _request.body == Confirm::Body::PLAIN ? std::optional(_request.text) : std::nullopt);
    }

    std::optional<CheckBoxState> checkBoxState() const {
        if (!_showsCheckBox) return std::nullopt;
        return _checkBox->isSelected() ? CheckBoxState::TICKED : CheckBoxState::UNTICKED;
    }

    // An answered box only plays its way out: the player's next tap reaches what lies under it, and the next box may
    // open at once. It stays alive by itself until it has gone.
    void close(int button, std::optional<std::string> context) {
        _closing = true;
        stopTouches(*getLayer());
        _leaving = std::static_pointer_cast<Box>(shared_from_this());
        fw::currentState().removeEntry(_leaving);
        const Answer answer{button, checkBoxState(), std::move(context)};
        Util::runPopupReverseAnimation(_container, makeHandle([this, answer] {
                                           unlist();
                                           if (_request.onClose) _request.onClose(answer);
                                       }));
    }

    void unlist() {
        if (hasEnded()) return;
        holdGains(false);
        fw::Runtime::current().releaseLater(shared_from_this());
        fw::currentState().removeEntry(shared_from_this());
        getLayer()->removeFromParent();
        endScope();
        _leaving.reset();
    }

    Confirm _request;
    std::vector<Slot> _slots;
    bool _showsCheckBox;
    pf::WidgetPtr _container;
    pf::WidgetPtr _fg;
    std::shared_ptr<pf::CheckBox> _checkBox;
    std::shared_ptr<pf::EditBox> _input;
    std::shared_ptr<pf::Label> _editedText;
    RichTextPtr _richText;
    bool _opening = true;
    bool _closing = false;
    fw::Timer _arriving;
    bool _holdsGains = false;
    std::shared_ptr<Box> _leaving;
};

/// The urgent boxes that wait for their turn.
struct Desk : fw::Singleton<Desk> {
    void enqueue(Confirm box) {
        waiting.push_back(std::move(box));
        serve();
    }

    void serve() {
        watch.resetScope();
        if (!MessageBox::getLayer()) {
            const auto box = std::make_shared<Box>(std::move(waiting.front()));
            waiting.pop_front();
            box->open(*fw::currentState().getLayer(fw::Layer::System), TOP_Z_ORDER);
        }
        if (!waiting.empty()) watch.after(0, [this] { serve(); });
    }

    bool suppressed = false;
    std::deque<Confirm> waiting;
    fw::Scope watch;
};

}  // namespace

void MessageBox::show(Confirm box, const pf::NodePtr& parent) {
    if (Desk::getInstance().suppressed || (!box.urgent && getLayer())) return;
    if (box.buttonMask ? *box.buttonMask <= 0 : box.buttons.empty()) return;
    const std::size_t count = box.buttonMask ? buttonsOfMask(*box.buttonMask).size() : box.buttons.size();
    if (count < 1 || count > MOST_BUTTONS) {
        throw fw::Error("bad argument to MessageBox.show ( expected four buttons mostly )");
    }
    // The one departure from "one box at a time": see `Confirm::urgent`.
    if (box.urgent) return Desk::getInstance().enqueue(std::move(box));
    const bool inBattle = fw::currentState().battleState;
    const pf::NodePtr layer = parent && !inBattle ? parent : popupParent(fw::Layer::Popup);
    std::make_shared<Box>(std::move(box))->open(*layer, inBattle ? TOP_Z_ORDER : 0);
}

pf::NodePtr MessageBox::getLayer() {
    const auto box = std::dynamic_pointer_cast<Box>(fw::getViewByName(NAME));
    if (box) box->unlistWhenOrphaned();
    return box && !box->hasEnded() ? box->getLayer() : nullptr;
}

void MessageBox::moveTo(pf::Node& parent) {
    const pf::NodePtr layer = getLayer();
    if (!layer || layer->parent() == &parent) return;
    pf::reparent(*layer, parent, TOP_Z_ORDER);
}

void MessageBox::setSuppressed(bool suppressed) {
    Desk::getInstance().suppressed = suppressed;
}

void EditBox::show(Confirm box, const pf::NodePtr& parent) {
    box.body = Confirm::Body::EDIT;
    MessageBox::show(std::move(box), parent);
}

void TipBox::show(Confirm box, const pf::NodePtr& parent) {
    box.body = Confirm::Body::RICH;
    MessageBox::show(std::move(box), parent);
}

}  // namespace gm::Common
