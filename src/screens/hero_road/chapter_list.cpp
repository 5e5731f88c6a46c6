/*
 * Lays the chapters out as buttons on a circle, with the pivot at 0 degrees, its two neighbours 45
 * degrees away and the rest parked out of sight. initWithData has to run before any scrolling, as
 * it builds the buttons and sets the pivot. A scroll or a tap leads to turn, which moves the
 * buttons by one step; when the last has arrived, setVisibleRange fixes the places and posts the
 * selected chapter. _pivot is the chapter in the middle, while _currentIndex is the selection that
 * taps and selections are compared with.
 */
#include "screens/hero_road/chapter_list.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/error.h"
#include "model/core/prompts.h"
#include "model/core/texts.h"
#include "model/core/util.h"
#include "model/hero_road/hero_road_data_proxy.h"
#include "model/hero_road/hero_road_events.h"
#include "platform/actions/actions.h"
#include "ui/node_helpers.h"
#include "ui/ui_factory.h"

namespace gm::HeroRoad {
namespace {

constexpr double BUTTON_SIZE = 94;
constexpr double SIDE_SCALE = 0.8;
constexpr double STEP_DEGREES = 45;
constexpr double TURN_SECONDS = 0.1;
// Buttons out of range are moved here and keep their visibility flag, so bringing one back takes
// only a new position.
constexpr pf::Vec2 HIDDEN{-999, -999};

}  // namespace

ChapterList::ChapterList(pf::Node& foreground, pf::Vec2 centre, double radius)
    : _proxy(fw::getDataProxy<HeroRoadDataProxy>()),
      _scroller(pf::make<pf::Panel>(pf::Size{radius - 30, 2 * radius - 45})),
      _radius(radius) {
    _scroller->setClipsChildren(true);
    _scroller->setPosition(0, centre.y - radius - BUTTON_SIZE);
    foreground.addChild(_scroller, 1);
    // The buttons are children of the panel, so the centre is kept in its coordinates; it is
    // converted after the panel has been placed and attached.
    _centre = _scroller->toLocal(centre);
}

void ChapterList::initWithData() {
    for (const int chapterId : _proxy.heroChaptersKeyTable()) addChapterItem(chapterId);
    // Without chapters there is no pivot, and setVisibleRange would dereference a null item.
    if (_chapterItems.empty()) return;
    _currentIndex = getMaxPivot();
    setVisibleRange(_currentIndex);
    // Each button is created at 0.8, so the pivot has to grow to full size.
    getChapterItemWithIndex(_pivot)->button->runAction(pf::scaleTo(TURN_SECONDS, 1));
}

void ChapterList::addChapterItem(int chapterId) {
    const auto& chapter = *_proxy.getChapterWithUID(chapterId);
    const auto button = _scroller->add<pf::Image>(fmt::format("icon/head/heroroad_head/{}.png", chapter.icon));
    const auto label = UiFactory::createUiText(chapter.name, 22);
    const auto plate = button->add<pf::Image>("heroroad_name_plate.png");
    plate->setPosition(button->size().center() + pf::Vec2{-12, -40});
    label->setPosition(plate->position());
    button->addChild(label);
    button->setScale(SIDE_SCALE);

    const ChapterItem item{static_cast<int>(_chapterItems.size()) + 1, chapterId, button};
    // Captures the index and not a pointer to the item, because the vector may move its items as
    // it grows. Indices start at 1.
    button->setOnTap(makeHandle([this, index = item.index] { onClickChapterItem(*getChapterItemWithIndex(index)); }));
    _chapterItems.push_back(item);
}

const ChapterItem* ChapterList::getChapterItemWithUID(int chapterId) const {
    const auto found = std::ranges::find(_chapterItems, chapterId, &ChapterItem::uid);
    return found == _chapterItems.end() ? nullptr : &*found;
}

const ChapterItem* ChapterList::getChapterItemWithIndex(int index) const {
    // Null past either end lets callers use a lookup as their test for the end of the list.
    return index >= 1 && index <= std::ssize(_chapterItems) ? &_chapterItems[index - 1] : nullptr;
}

int ChapterList::getMaxPivot() const {
    const ChapterItem* latest = getChapterItemWithUID(_proxy.getLatestUnlockUID());
    // Falls back to the first chapter when the latest unlocked one is not in the list.
    return latest ? latest->index : 1;
}

std::optional<std::string> ChapterList::getOpenConditionContent(const ChapterItem& item) const {
    for (const auto& condition : _proxy.getChapterWithUID(item.uid)->conditions) {
        // Only level conditions are examined, and a level equal to the value meets one: a value of
        // 30 blocks level 29 but not level 30.
        if (condition.kind == Dungeons::CHAPTER_CONDITION::LEVEL && condition.value > Util::getCharacterLevel()) {
            return Util::textWithStringID("TEXT_DUNGEONS_OPEN_CONDITION_1", {condition.value});
        }
    }
    return std::nullopt;
}

pf::Vec2 ChapterList::placeAt(double degrees) const {
    // 0 degrees lies at the centre's x plus the radius. With a radius of 200, 45 degrees adds
    // about 141 to both coordinates.
    const double radians = degrees * std::numbers::pi / 180;
    return _centre + pf::Vec2{_radius * std::cos(radians), _radius * std::sin(radians)};
}

void ChapterList::setVisibleRange(int pivot) {
    _pivot = pivot;
    for (const ChapterItem& item : _chapterItems) {
        // With pivot 3, chapter 2 stands at 45 degrees, chapter 4 at -45, and chapters 1 and 5 are
        // parked.
        const int stepsAbove = pivot - item.index;
        item.button->setPosition(std::abs(stepsAbove) <= 1 ? placeAt(stepsAbove * STEP_DEGREES) : HIDDEN);
    }
    postStateEvent(HeroRoadConst::STATE_EVENT.ON_SELECT_CHAPTER, getChapterItemWithIndex(pivot)->uid);
}

void ChapterList::scrollUp() {
    const ChapterItem* next = getChapterItemWithIndex(_pivot + 1);
    if (_chapterScrolling || !next) return;
    // Up to the latest unlocked chapter the list turns freely; past it the player gets the reason
    // instead.
    if (_pivot < getMaxPivot()) return turn(1);
    const std::optional<std::string> condition = getOpenConditionContent(*next);
    // Beyond the latest open floor, a floor whose conditions are all met is a fault of the tables.
    if (!condition) {
        throw fw::Error(fmt::format("【猎手大厅】章节{}开启配置出错，所有条件满足但后端尚未开启", next->uid));
    }
    prompts().toast(*condition);
}

void ChapterList::scrollDown() {
    if (!_chapterScrolling && _pivot > 1) turn(-1);
}

/// The button that turns last ends the turn, so that none moves on after the others have snapped to their places.
void ChapterList::turn(int step) {
    // Set before any button moves, so that scrollUp and scrollDown refuse a second turn until the
    // last button has arrived.
    _chapterScrolling = true;
    _rotations.clear();
    const int target = _pivot + step;
    // Brings in the button that is parked now but will be a neighbour. Going from 3 to 4, chapter
    // 5 starts at -90 degrees and the turn of 45 takes it to -45, its place beside the new pivot.
    if (const auto* entering = getChapterItemWithIndex(target + step)) {
        entering->button->setPosition(placeAt(-2 * step * STEP_DEGREES));
    }
    const Util::CircleConf circle{.x = _centre.x, .y = _centre.y, .r = _radius};
    // Shared by the callbacks of all moving buttons. It is raised once for each button as it
    // starts, so the count is complete only if none ends during the loop.
    const auto moving = std::make_shared<int>(0);
    const auto onEnd = makeHandle([this, target, moving] {
        if (--*moving > 0) return;
        setVisibleRange(target);
        _chapterScrolling = false;
    });
    for (const ChapterItem& item : _chapterItems) {
        // Moves the neighbourhoods of both the old and the new pivot: from 3 to 4 these are
        // chapters 2 to 5. Chapter 2 runs out to 90 degrees and is parked at the end.
        if (std::abs(item.index - _pivot) > 1 && std::abs(item.index - target) > 1) continue;
        ++*moving;
        _rotations.push_back(Util::run_circleBy_action(item.button, circle, step * STEP_DEGREES, TURN_SECONDS, onEnd));
    }
    getChapterItemWithIndex(target)->button->runAction(pf::scaleTo(TURN_SECONDS, 1));
    getChapterItemWithIndex(_pivot)->button->runAction(pf::scaleTo(TURN_SECONDS, SIDE_SCALE));
}

void ChapterList::turnToward(const ChapterItem& item) {
    // Turns one step at most, which is enough for a tapped neighbour of the pivot.
    if (item.index < _pivot) scrollDown();
    if (item.index > _pivot) scrollUp();
}

void ChapterList::selectChapterWithUID(int chapterId) {
    const ChapterItem* item = getChapterItemWithUID(chapterId);
    // A chapter with an unmet level condition is ignored without a word here, whereas a tap on it
    // shows the condition.
    if (_freezing || !item || item->index == _currentIndex || getOpenConditionContent(*item)) return;
    turnToward(*item);
    _currentIndex = item->index;
}

void ChapterList::onClickChapterItem(const ChapterItem& item) {
    if (_freezing || item.index == _currentIndex) return;
    if (const auto condition = getOpenConditionContent(item)) return prompts().toast(*condition);
    // A tap only starts the turn and leaves _currentIndex as it is; selectChapterWithUID is what
    // changes it.
    turnToward(item);
}

}  // namespace gm::HeroRoad
