#include "ui/icons/user_icon.h"

#include <utility>

#include "platform/widgets/image.h"

namespace gm::Util {
namespace {

constexpr pf::Size HEAD_SIZE{70, 70};

}  // namespace

UIUserIcon::UIUserIcon(std::optional<Id64> userId, bool showBg) : UIHeroIcon(std::string(), showBg), _userId(userId) {}

void UIUserIcon::initialize() {
    UIHeroIcon::initialize();
    head()->setSize(HEAD_SIZE);
    if (const auto first = std::exchange(_userId, {})) setUserId(*first);
}

void UIUserIcon::setUserId(Id64 userId) {
    auto& heads = fw::HeadPlugin::getInstance();
    if (!std::exchange(_userId, userId)) {
        const auto onUserHeadUpdate = [this, &heads] {
            if (heads.updatedId == _userId) showHead();
        };
        _scope.bind(heads.userHead, onUserHeadUpdate, fw::CallNow::No);
        _scope.bind(
            heads.myHead, [this] { showHead(); }, fw::CallNow::No);
    }
    // The head of an id not known yet is the default one, not the last shown: a reused row would put another
    // player's face beside this one's name.
    showHead();
    if (!heads.checkHead(userId)) heads.requestHead(userId);
}

void UIUserIcon::showHead() {
    head()->setPicture(fw::HeadPlugin::getInstance().pictureOf(*_userId));
}

void UIUserIcon::finalize() {
    _scope.endScope();
    UIHeroIcon::finalize();
}

}  // namespace gm::Util
