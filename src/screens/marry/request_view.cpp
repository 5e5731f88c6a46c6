/*
 * Gathers a friend, a ring and a declaration, then sends the proposal after a price check and a
 * question. The declaration is typed or spoken: _mode names the panel on show, and propose reads
 * _typed in EDITBOX but _voice in the other two modes. onTalk creates _voice when the button is
 * pressed, onRecorded gives it text and length and turns to the preview, and onPreview plays it or
 * drops it for another try. The friend comes from the invite view through selectedFriend.
 */
#include "screens/marry/request_view.h"

#include <fmt/core.h>

#include "framework/util/strings.h"
#include "model/core/character_data_proxy.h"
#include "model/core/character_vo.h"
#include "model/core/prompts.h"
#include "model/core/speech_plugin.h"
#include "model/core/text_format.h"
#include "model/core/util.h"
#include "model/marry/marry_data_proxy.h"
#include "model/marry/marry_routes.h"
#include "model/pack/check_item.h"
#include "platform/widgets/button.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/label.h"
#include "screens/chitchat/chat_speech.h"
#include "tables/t_marriage_ring_table.h"
#include "ui/choices/button_list.h"
#include "ui/dialogs/message_box.h"
#include "ui/icons/item_icon.h"
#include "ui/node_helpers.h"
#include "ui/text/rich_text_field.h"
#include "ui/ui_factory.h"
#include "ui/ui_speech.h"
#include "ui/ui_style.h"

namespace gm::Marry {
namespace {

constexpr char FRAME[] = "framePanel/";
constexpr int RINGS = 3;
constexpr int CONFIRM_LINE = 104;
constexpr int RULES_LINE = 105;
constexpr double PRESSED_WIDTH = 1.1;
const pf::Vec2 AWAY{9999, 9999};

MarryDataProxy& marriage() {
    return fw::getDataProxy<MarryDataProxy>();
}

std::string path(const std::string& name) {
    return FRAME + name;
}

// The first three rows of the table, or fewer if it is shorter. buildRings and propose both call
// this, so ring number 2 means the same row when it is shown and when it is paid for.
std::vector<const tables::MarriageRing*> rings() {
    std::vector<const tables::MarriageRing*> shown;
    for (const auto* row : tables::all<tables::MarriageRing>()) {
        if (std::ssize(shown) < RINGS) shown.push_back(row);
    }
    return shown;
}

}  // namespace

RequestView::RequestView() : View(std::string(MARRY_REQUEST_VIEW.name), FullScreen) {}

void RequestView::initialize() {
    loadLayout("ui/new_marry_request.json", Layer::Game);
    setModal(true);
    onTap(getCloseBtn(), &RequestView::closeView);
    // This view stays open underneath; the choice comes back through the binding on selectedFriend
    // below.
    onTap(path("selectWifeBtn"), [] { MARRY_INVITE_VIEW.open(); });
    onTap(path("modeBtn"), &RequestView::switchMode);
    onTap(path("sendBtn"), &RequestView::propose);
    // The preview's menu opens where the touch ended, once the tap is over.
    child<pf::Widget>(path("hear_panel/inputBg"))->setOnTouch(makeHandle([this](const pf::Touch& touch) {
        _previewTouchEnd = touch.position;
    }));
    onTap(path("hear_panel/inputBg"), &RequestView::onPreview);
    child<pf::Widget>(path("voice_panel/btn_send_voice"))->setOnTouch(makeHandle(&RequestView::onTalk));
    buildRings();

    _edit = UiFactory::createEditBox(554, 75,
                                     {.placeHolder = DEFAULT_LOVE_TXT,
                                      .fontSize = 18,
                                      .fontColor = pf::Color::hex(0x60391c),
                                      .placeholderFontColor = Common::UIStyle::fontColor(1),
                                      .maxLeng = MAX_INPUT_LEN,
                                      .anchorPoint = {0, 0}});
    child(path("editbox_panel/input"))->addChild(_edit);
    _edit->setOnEdit(makeHandle([this](pf::EditEvent event) {
        if (event == pf::EditEvent::Returned) onEditEnded();
    }));
    child<pf::Label>(path("editbox_panel/txtCapacity"))
        ->setText(fmt::format("{}/{}", fw::utfLen(DEFAULT_LOVE_TXT), MAX_INPUT_LEN));
    const auto rules = UiFactory::createUnderLineText("规则", {.wordSize = 18, .wordColor = LCColor::GREEN}, [] {
        Common::TipBox::show({.text = MarryDataProxy::langTxt(RULES_LINE), .buttons = {BUTTON::OK}});
    });
    rules->setPosition({0, child(path("rulePanel"))->height()});
    child(path("rulePanel"))->addChild(rules);
    // Must be read before the first showPanel, which moves hidden panels away. The edit box's
    // place in the layout then serves all three panels.
    _panelAt = child(path("editbox_panel"))->position();
    showPanel(EDITBOX);

    // The present value is skipped on binding, so a friend left over from an earlier choice is not
    // taken as the one for this proposal. Until a new choice arrives _friend stays empty and
    // propose refuses.
    bind(
        marriage().selectedFriend,
        [this](const std::optional<Friend::FriendVO>& chosen) {
            if (!chosen) return;
            _friend = chosen->id;
            _friendName = chosen->nick;
            child<pf::Label>(path("selectWifeName"))->setText(chosen->nick);
        },
        fw::CallNow::No);
}

pf::WidgetPtr RequestView::getCloseBtn() {
    return child<pf::Widget>(path("closeBtn"));
}

void RequestView::finalize() {
    for (auto& icon : _icons) {
        // Rings missing from the table leave their icons null.
        if (icon) icon->finalize();
    }
}

void RequestView::buildRings() {
    const auto shown = rings();
    for (int index = 1; index <= RINGS; ++index) {
        const std::string panel = path("ringPanel" + std::to_string(index) + "/");
        // Panels count from 1 and the vector from 0. With two rows in the table, index 3 gives
        // null: the third panel is hidden, and its icon and box stay null, which is why finalize
        // and selectRing test them.
        const auto* ring = index <= std::ssize(shown) ? shown[index - 1] : nullptr;
        if (!ring) {
            child(panel)->setVisible(false);
            continue;
        }
        _icons[index - 1] = Util::addCentred<Util::UIItemIcon>(*child(panel + "icon"));
        _icons[index - 1]->setItemId(ring->template_id);
        _icons[index - 1]->setHasTip(true);
        // The proposal shows the pair's ring picture in place of the item's own.
        if (const auto& picture = _icons[index - 1]->item())
            picture->setPicture(std::to_string(ring->couple_ring_icon) + ".png");
        const auto name = child<pf::Label>(panel + "ringName");
        name->setText(Pack::CheckItem::checkName(ring->template_id));
        // An item of unknown quality takes the colour of quality 1.
        name->setTextColor(Common::UIStyle::qualityColor(Pack::CheckItem::checkQuality(ring->template_id).value_or(1)));
        child<pf::Label>(panel + "price")->setText(std::to_string(ring->price));
        _boxes[index - 1] = child<pf::CheckBox>(panel + "selectBox");
        // The new state of the box is ignored and the ring is selected by its number. The three
        // boxes so act as one choice, and a tap on the ticked box leaves it ticked.
        _boxes[index - 1]->setOnToggle(makeHandle([this, index](bool) { selectRing(index); }));
    }
    // Comes after the loop, when the boxes are in place, so that the first is ticked from the
    // start and _ring holds a number.
    selectRing(1);
}

void RequestView::selectRing(int index) {
    _ring = index;
    for (int each = 1; each <= RINGS; ++each) {
        if (_boxes[each - 1]) _boxes[each - 1]->setSelected(each == index);
    }
}

void RequestView::switchMode() {
    // From the edit box the switch goes to the preview if there is a recording and to the talk
    // button if not. From either of those it goes back to the edit box; neither _typed nor _voice
    // is cleared on the way.
    showPanel(_mode == EDITBOX ? (_voice ? VOICE_PREVIEW : VOICE) : EDITBOX);
}

// The single place that changes _mode after opening, so the visible panel and the source that
// propose reads stay in step.
void RequestView::showPanel(INPUT_MODE mode) {
    _mode = mode;
    const std::pair<const char*, INPUT_MODE> panels[] = {
        {"editbox_panel", EDITBOX}, {"voice_panel", VOICE}, {"hear_panel", VOICE_PREVIEW}};
    for (const auto& [name, shownIn] : panels) {
        const auto panel = child(path(name));
        panel->setVisible(shownIn == mode);
        // Off the screen when hidden, so that the panels never lie over one another's touches.
        panel->setPosition(shownIn == mode ? _panelAt : AWAY);
    }
    std::static_pointer_cast<pf::Button>(child<pf::Widget>(path("modeBtn")))
        ->setPicture(mode == EDITBOX ? "yuyin.png" : "wenzishuru.png");
    child(path("modeBtn/icon"))->setVisible(mode == EDITBOX);
}

void RequestView::onEditEnded() {
    std::string text = fw::trim(_edit->text());
    // Measured with utfLen rather than size(), because a Chinese character takes three bytes in
    // UTF-8.
    if (fw::utfLen(text) > MAX_INPUT_LEN) text = fw::substr(text, 1, MAX_INPUT_LEN);
    _edit->setText(text);
    // An empty box counts as the default text, since that is what propose will send.
    const int length = text.empty() ? fw::utfLen(DEFAULT_LOVE_TXT) : fw::utfLen(text);
    child<pf::Label>(path("editbox_panel/txtCapacity"))->setText(fmt::format("{}/{}", length, MAX_INPUT_LEN));
    // propose reads this trimmed and shortened copy, not the edit box itself.
    _typed = text;
}

void RequestView::onTalk(const pf::Touch& touch) {
    const auto button = child<pf::Widget>(path("voice_panel/btn_send_voice"));
    // A press starts a new recording and replaces the one before. The server time serves as its
    // id, and the file name is a sum, not a joining of digits: high 1, low 2000 and id 500 give
    // "2501". The sum is taken in 64 bits, so that large ids do not overflow.
    if (touch.phase == pf::TouchPhase::Began) {
        const int id = static_cast<int>(Util::getServerTime());
        const Id64 me = Util::getCharacterVO().id;
        _voice = Voice{id, std::to_string(std::int64_t{me.high} + me.low + id), std::nullopt, 0};
        button->setScaleX(PRESSED_WIDTH);
    } else if (touch.isOver()) {
        // Undoes the widening made by the press, whichever way the touch ended.
        button->setScaleX(1);
    }
    // The call below needs a file name, and a touch that did not begin on the button may find no
    // recording.
    if (!_voice) return;
    using Chitchat::ChatRecordView;
    const UiSpeech::Controller overlay{
        .showRecordView =
            [](bool cancelling) {
                ChatRecordView::getInstance().show(cancelling ? ChatRecordView::CANCEL : ChatRecordView::RECORD);
            },
        .removeRecordView = [] { ChatRecordView::getInstance().finalize(); },
    };
    UiSpeech::onMarrySpeechBtnClick(touch, overlay, makeHandle(&RequestView::onRecorded), _voice->fileName);
    // A moving finger raised the chat's overlay; a release must not leave it behind.
    if (touch.isOver()) overlay.removeRecordView();
}

void RequestView::onRecorded(const std::string& text, int seconds) {
    // An empty result changes nothing: a new recording keeps its text unset, the talk panel stays,
    // and propose still asks for a declaration.
    if (text.empty() || !_voice) return;
    // The same shortened text is shown in the preview and later sent as the declaration.
    const std::string shown = fw::utfLen(text) > MAX_INPUT_LEN ? fw::substr(text, 1, MAX_INPUT_LEN) + "..." : text;
    _voice->text = shown;
    _voice->seconds = seconds;
    child<pf::Label>(path("hear_panel/inputBg/content"))->setText(shown);
    child<pf::Label>(path("hear_panel/inputBg/txtSecond"))->setText(std::to_string(seconds));
    showPanel(VOICE_PREVIEW);
}

void RequestView::onPreview() {
    if (!_voice) return;
    Util::ButtonList::show(nullptr, _previewTouchEnd, {"播放", "重录"},
                           makeHandle([this](int entry, const std::string&) {
                               // Tested again because the menu answers later, when the recording
                               // may already be gone.
                               if (!_voice) return;
                               // Entries count from 1: the first plays the recording, the other
                               // drops it and returns to the talk button.
                               if (entry == 1)
                                   return fw::SpeechPlugin::getInstance().startTalk(_voice->fileName, _voice->seconds);
                               _voice.reset();
                               showPanel(VOICE);
                           }));
}

void RequestView::propose() {
    // The checks run from friend to declaration to ring to diamonds, and each failure returns
    // before the question is asked, with the view left open and the other choices kept.
    if (!_friend) return prompts().toast("还没填写要求婚的对象哦~");
    std::string declaration;
    std::optional<SpokenDeclaration> spoken;
    if (_mode == EDITBOX) {
        // Nothing typed means the default declaration, the one the edit box shows as its
        // placeholder.
        if (_typed.empty()) _typed = DEFAULT_LOVE_TXT;
        declaration = _typed;
    } else {
        // A recording exists from the press on, but has text only once onRecorded has run, so both
        // are tested.
        if (!_voice || !_voice->text) return prompts().toast("你还没有输入告白哦！");
        declaration = *_voice->text;
        // Stays empty for a typed declaration; here it adds the id, the length and the sound
        // itself to the text.
        spoken = SpokenDeclaration{_voice->id, _voice->seconds,
                                   fw::SpeechPlugin::getInstance().getRecordFileBinary(_voice->fileName).value_or("")};
    }
    const auto shown = rings();
    // Guards the index below. With an empty table _ring is still 1, which is greater than 0, so
    // the tap ends here.
    if (_ring > std::ssize(shown)) return;
    const auto& ring = *shown[_ring - 1];
    // Exactly the price is enough.
    if (fw::getDataProxy<Character::CharacterDataProxy>().getDiamondCount() < ring.price) {
        return prompts().queryRecharge();
    }
    const std::string question = formatText(MarryDataProxy::langTxt(CONFIRM_LINE), {_friendName, ring.price});
    // Declaration, recording and ring id are copied into the handler, because these locals are
    // gone when the player answers.
    prompts().ask(question, makeHandle([this, declaration, spoken, ringId = ring.template_id] {
                      marriage().net().send38001(*_friend, ringId, declaration, spoken);
                      closeView();
                  }));
}

}  // namespace gm::Marry
