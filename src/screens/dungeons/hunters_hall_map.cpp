/*
 * Draws a region for each of three towns and an item for each campaign chapter, and leads from
 * there to a town or a chapter. Opening draws both once; afterwards only the chapters are redrawn,
 * on a chapter list change or a successful award answer. The chapter items are thrown away and
 * built anew each time, while their tap handlers keep references to the proxy's chapters. Leaving
 * for a chapter or an accepted town transfer closes the map.
 */
#include "screens/dungeons/hunters_hall_map.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/core/character_data_proxy.h"
#include "model/core/prompts.h"
#include "model/core/util.h"
#include "model/core/world_status.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/dungeons/dungeons_events.h"
#include "platform/widgets/label.h"
#include "protocol/p16.pb.h"
#include "ui/ui_factory.h"

namespace gm::HuntersHall {
namespace {

using namespace Dungeons;

constexpr int TOWN_OF_REGION[] = {710001, 710002, 710003};
constexpr int TOP_OF_MAP = 768;

Character::CharacterDataProxy& character() {
    return fw::getDataProxy<Character::CharacterDataProxy>();
}

// A locked chapter is hidden, and so is one with a MAP_OPEN condition whose town the character may
// not enter. Conditions of other kinds do not hide it, and a chapter without conditions needs only
// its status.
bool isShownOnMap(const ChapterVO& chapter) {
    const auto isClosedTown = [](const tables::Condition& condition) {
        return condition.kind == CHAPTER_CONDITION::MAP_OPEN && !character().checkMapCanIn(condition.value).allowed;
    };
    return chapter.status != DUNGEON_STATUS::LOCK && std::ranges::none_of(chapter.conditions, isClosedTown);
}

}  // namespace

HuntersHallMap::HuntersHallMap(HuntersHallMapArgs args)
    : View(std::string(HUNTERS_HALL_MAP.name), FullScreen), _args(args) {}

void HuntersHallMap::initialize() {
    const auto& events = DungeonsConst::STATE_EVENT;
    addEventHandler(events.UPDATE_CHAPTER_LIST, &HuntersHallMap::updateCapterList);
    addEventHandler(events.RESPONSE_WINNING_AWARD, [this](const p16::sc_16010& answer) {
        if (answer.reason() == 0) updateCapterList();
    });
    addEventHandler(events.RESPONSE_SUPER_AWARD, [this](const p16::sc_16011& answer) {
        if (answer.result()) updateCapterList();
    });
    loadLayout("ui/new_map_main_view.json");
    onTap("closeBtn", &HuntersHallMap::closeView);
    updateInfo();
    updateCapterList();
}

// The guide counts positions from 1, so position 3 reads _chapterItems[2]. A position outside the
// list gives a null target instead of reading past the end.
fw::View::Targets HuntersHallMap::getGuideTargetByChildIndex(const GuideInfo& info) {
    const int position = info.paramNumber();
    const bool exists = position >= 1 && position <= std::ssize(_chapterItems);
    return getTargetListByIndexList(info,
                                    {exists ? _chapterItems[position - 1]->getChapter() : nullptr, getCloseBtn()});
}

void HuntersHallMap::updateInfo() {
    child<pf::Label>("frame/currentMap")->setText("你当前在：" + character().getMapNameById(worldStatus().mapId()));
    for (int number = 1; number <= std::ssize(TOWN_OF_REGION); ++number) showRegion(number);
}

void HuntersHallMap::showRegion(int number) {
    const int mapId = TOWN_OF_REGION[number - 1];
    const auto button = onTap(fmt::format("frame/map{}Btn", number), [this, mapId] { transferMap(mapId); });
    button->child<pf::Label>("name")->setText(character().getMapNameById(mapId));
    // The first town is never shown as closed, so its button is left as it is and no region node
    // is looked up for it.
    if (number == 1) return;

    const Character::MapEntry entry = character().checkMapCanIn(mapId);
    const auto region = child(fmt::format("frame/bg/map{}", number));
    button->setVisible(entry.allowed);
    region->setGrey(!entry.allowed);
    region->child("openLevel")->setVisible(!entry.allowed);
    region->child<pf::Label>("openLevel/value")->setText(fmt::format("{}级开启", entry.level));
}

void HuntersHallMap::transferMap(int mapId) {
    if (character().transferMap(mapId)) closeView();
}

void HuntersHallMap::updateCapterList() {
    for (const auto& item : _chapterItems) item->removeFromParent();
    _chapterItems.clear();
    auto& proxy = fw::getDataProxy<DungeonsDataProxy>();
    // Hidden chapters take a position too, so the numbers that guide steps use do not shift when a
    // chapter becomes visible.
    int position = 0;
    for (const int chapterUID : proxy.chaptersKeyTable(DUNGEON_TYPE::CAMPAIGN)) {
        addItem(*proxy.getChapterWithUID(chapterUID), ++position);
    }
}

void HuntersHallMap::addItem(const ChapterVO& chapter, int position) {
    const auto item = _chapterItems.emplace_back(pf::make<HunterChapterItem>(chapter, position));
    item->setPosition(chapter.mapPosX, chapter.mapPosY);
    item->setVisible(isShownOnMap(chapter));
    // The order falls as mapPosY grows: a chapter at 100 gets 668, and one at 500 gets 268.
    child("frame")->addChild(item, TOP_OF_MAP - chapter.mapPosY);
    // The handler keeps a reference to the chapter, so the proxy's object has to outlive the item.
    onTap(item->getChapter(), [this, &chapter] { enterChapter(chapter); });

    const auto pointAt = [&item] { UiFactory::createHandGuideWidget(*item, std::nullopt, &item->hands()); };
    if (_args.taskObjectId && chapter.levels.contains(*_args.taskObjectId)) pointAt();
    if (_args.guideChapterId == chapter.uid) pointAt();
}

// A visible chapter can still be above the character's level. With enterLevel 30, level 29 gets
// the toast and the map stays open, while level 30 enters.
void HuntersHallMap::enterChapter(const ChapterVO& chapter) {
    if (Util::getCharacterLevel() < chapter.enterLevel) {
        return prompts().toast(fmt::format("{}级可进入下一章节", chapter.enterLevel));
    }
    HUNTERS_HALL_VIEW.open({.chapterUID = chapter.uid});
    closeView();
}

}  // namespace gm::HuntersHall
