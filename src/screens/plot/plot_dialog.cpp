#include "screens/plot/plot_dialog.h"

#include "battle/rules/fight_config.h"
#include "framework/game/state.h"
#include "framework/util/math.h"
#include "model/core/character_vo.h"
#include "model/core/context.h"
#include "model/core/markup.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/task/task_command.h"
#include "model/task/task_events.h"
#include "platform/actions/actions.h"
#include "platform/base/log.h"
#include "platform/base/utf8.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "story/playback.h"
#include "story/world_story_manager.h"
#include "tables/lookup.h"
#include "tables/t_plot_all_table.h"
#include "tables/t_plot_npc_shift_table.h"
#include "ui/popup_layers.h"
#include "ui/text/rich_phrase_lines.h"

namespace gm {
namespace {

constexpr std::string_view PLAYER_NAME = "$Playername";
constexpr std::size_t NAME_BYTES = 21;
/// With the frame in which the line appears, they make 0.3 seconds.
constexpr int SETTLE_FRAMES = 8;
constexpr double PLATE_SLIDE = 357;
/// A name under the box is lost for the whole talk, one under a portrait until its speaker changes.
constexpr double PORTRAIT_WEIGHT = 0.25;

std::optional<int> pictureOf(const tables::PlotAll& line, bool isMale) {
    if (!line.cfg_npc.isList()) return fw::toInt(line.cfg_npc.number());
    if (line.cfg_npc_id == -1 || line.cfg_npc_id == 0) return fw::toInt(line.cfg_npc.at(isMale ? 1 : 2).at(2).number());
    pf::log("PlotDialog", "plot " + std::to_string(line.cfg_plot_id) + " gives a list of pictures to an NPC");
    return std::nullopt;
}

std::string withPlayerName(std::string text, const std::string& name) {
    for (auto at = text.find(PLAYER_NAME); at != text.npos; at = text.find(PLAYER_NAME, at + name.size())) {
        text.replace(at, PLAYER_NAME.size(), name);
    }
    return text;
}

}  // namespace

PlotDialog::PlotDialog(std::string_view viewName, PlotArgs args)
    : View(std::string(viewName)), _args(std::move(args)) {}

void PlotDialog::initialize() {
    _playerName = Util::getCharacterVO().name;
    _isMale = Util::getCharacterVO().sex == 1;
    _lines = tables::where(&Line::cfg_plot_id, _args.plotId);
    if (_lines.empty()) return end();

    buildLayer();
    showNextLine();
    if (_lines.front()->cfg_delay > 0) {
        pause();
        _linesShown = 0;
        after(_lines.front()->cfg_delay, &PlotDialog::resume);
    }
}

void PlotDialog::buildLayer() {
    widgetFromJsonFile("ui/new_plotdialog.json");
    if (getState()->battleState()) {
        getFightLayerByName(Fight::Config::LAYER_NAME::UI_LAYER)->addChild(getLayer(), 100);
    } else {
        getState()->getLayer(Layer::Popup)->addChild(getLayer());
    }
    _left = findSide("l", PLATE_SLIDE);
    _right = findSide("r", -PLATE_SLIDE);

    _typewriter.emplace();
    _typewriter->contentWidth = 870;
    _typewriter->interval = 0.05;
    // The text hangs from its top left corner: lines typed out grow down into the plate, and the first stays put.
    _typewriter->ui()->setPosition(110, 180);
    child("background/background")->addChild(_typewriter->ui());

    child("background/bubbletriangle/triangle")
        ->runAction(pf::repeatForever(pf::sequence(pf::moveBy(0.3, {0, 5}), pf::moveBy(0.3, {0, -5}))));
    onTap("plot_touch", &PlotDialog::onTouchMe);
    // A stage's scene shows its cast's names and bubbles off the box, the speaker's plate and the figure that his
    // portrait draws, which hide them.
    auto* story = worldStatus().inStory() ? WorldStoryManager::getInstance().plugStory() : nullptr;
    if (story && story->lock()) {
        story->coverWith({child("background/background"), _left.plate, _right.plate});
        for (Side* side : {&_left, &_right}) {
            side->shape.emplace(side->portrait);
            story->coverWith(side->shape->bands(), PORTRAIT_WEIGHT);
        }
    }
}

PlotDialog::Side PlotDialog::findSide(const std::string& prefix, double plateSlide) const {
    const auto portrait = child<pf::Image>(prefix + "npclayer/" + prefix + "npc");
    const auto plate = child("background/" + prefix + "npcname");
    return {portrait, plate, portrait->position(), plate->position(), plateSlide};
}

void PlotDialog::onTouchMe() {
    _typewriter->finished() ? advance() : _typewriter->skipToEnd();
}

void PlotDialog::advance() {
    if (!_settled) return;
    _autoAdvance.remove();
    showNextLine();
}

void PlotDialog::showNextLine() {
    if (_linesShown >= _lines.size()) return end();
    const Line& line = *_lines[_linesShown++];
    _settled = false;
    _settling = every(
        0, [this, frames = 0]() mutable { _settled = ++frames >= SETTLE_FRAMES; }, SETTLE_FRAMES);
    if (line.cfg_auto_play > 0) _autoAdvance = after(line.cfg_auto_play, &PlotDialog::advance);
    showSpeaker(line);
    showWords(line);
    _previous = &line;
}

void PlotDialog::showSpeaker(const Line& line) {
    const bool isLeft = line.cfg_npc_dir == 0;
    Side& speaking = isLeft ? _left : _right;
    // A change of side or of name enters afresh as a new speaker does, so the plate never keeps an old name.
    const bool goesOn = _previous && _previous->cfg_npc_id == line.cfg_npc_id && speaking.plate->isVisible() &&
                        _previous->cfg_npc_name == line.cfg_npc_name;
    if (!goesOn) enter(speaking, line);
    for (const Side* side : {&_left, &_right}) {
        side->portrait->setVisible(side == &speaking);
        side->plate->setVisible(side == &speaking);
    }
    speaking.portrait->setFlippedX(!isLeft);
    if (speaking.shape) speaking.shape->outline();
}

void PlotDialog::enter(Side& side, const Line& line) {
    using Shift = tables::PlotNpcShift;
    const auto picture = pictureOf(line, _isMale);
    const Shift* shift =
        picture ? tables::find(&Shift::cfg_npc, *picture, &Shift::cfg_npc_dir, line.cfg_npc_dir) : nullptr;
    // Without an offset row only the left portrait goes back home; the right one stays where it stood.
    if (shift || &side == &_left) {
        side.portrait->setPosition(side.portraitHome + (shift ? pf::Vec2(shift->x, shift->y) : pf::Vec2()));
    }
    if (picture) side.portrait->setPicture(Context::getDrawTextureById(*picture));
    side.portrait->stopAllActions();
    side.portrait->setScale(0.5);
    side.portrait->runAction(pf::scaleBy(0.2, 2));

    side.plate->stopAllActions();
    side.plate->setPosition(side.plateHome);
    side.plate->runAction(pf::sequence(pf::delay(0.2), pf::moveBy(0.1, {side.plateSlide, 0})));
    const std::string& name = line.cfg_npc_name == PLAYER_NAME ? _playerName : line.cfg_npc_name;
    child<pf::Label>("background/" + side.plate->name() + "/name")
        ->setText(std::string(pf::utf8::prefixOfBytes(name, NAME_BYTES)));
}

// Legibility: the box's width and the rich text's wrapping cut lines anywhere ("…雷四 / 件圣物"); a line that a phrase
// mark allows ends after it instead, its words unchanged.
void PlotDialog::showWords(const Line& line) {
    const std::string words = withPlayerName(line.cfg_context, escapeMarkup(_playerName));
    _typewriter->content = breakRichTextBetweenPhrases(words, *_typewriter->contentWidth, _typewriter->textSize);
    line.cfg_typewriter == 1 ? _typewriter->write() : _typewriter->skipToEnd();
}

void PlotDialog::pause() {
    if (viewHasFinal()) return;
    getLayer()->setVisible(false);
    // Off the screen as well, so that a paused dialogue takes no tap meant for the map.
    getLayer()->setPosition(-9999, -9999);
    _autoAdvance.remove();
}

void PlotDialog::resume() {
    if (viewHasFinal()) return;
    getLayer()->setPosition(0, 0);
    getLayer()->setVisible(true);
    if (!_autoAdvance.isRunning()) _autoAdvance = after(0, &PlotDialog::advance);
}

void PlotDialog::end() {
    closeView();
    TaskCommand::SendScriptEnd(_args.taskId);
}

void PlotDialog::finalize() {
    _typewriter.reset();
    if (getLayer()) getLayer()->removeFromParent();
    if (const auto callback = std::exchange(_args.callback, {})) callback();
}

void TaskPlotDialog::finalize() {
    PlotDialog::finalize();
    sendGlobalEvent(Task_EVENT.SPECIAL_TASK_COMPLETE);
}

}  // namespace gm
