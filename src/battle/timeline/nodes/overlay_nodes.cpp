// The nodes that lay something over the whole scene: pictures, masks, captions and weather.
#include <algorithm>

#include "battle/timeline/nodes/node_base.h"
#include "battle/timeline/script.h"
#include "battle/timeline/targets.h"
#include "battle/timeline/timelines.h"
#include "framework/tween.h"
#include "platform/engine.h"
#include "platform/nodes/sprite.h"
#include "platform/render/pictures.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "scene/overlay.h"
#include "scene/scene_manager.h"
#include "ui/ui_factory.h"

namespace gm::Script {
namespace {

using namespace ActionNode;
using fw::Tween;

/// Null when the play was given a container that has gone since: what would go into it shows nowhere else.
pf::Node* containerOf(const FightHandle& handle) {
    const pf::NodePtr given = handle.parent.lock();
    const std::weak_ptr<pf::Node> none;
    // `lock` gives null both for a parent that was never set and for one that has gone. Owner
    // order tells them apart: an expired pointer still has its control block and so differs from
    // an empty one, while a pointer that was never set does not.
    const bool wasGiven = none.owner_before(handle.parent) || handle.parent.owner_before(none);
    return given || !wasGiven ? &overlayContainer(given.get()) : nullptr;
}

/// Where the screen's lower left corner lies in the battle's role layer.
pf::Vec2 battleScrollOffset() {
    // A preview has no scrolled battle layer to make up for.
    if (globalInFightDemo()) return {};
    const auto& background = SceneManager::getInstance().battleBgrManager;
    // Adding this to a position cancels the scroll, so the overlay stays put on the screen. A
    // background at (-200, 0) gives (200, -65).
    return {-background.getPositionX(), -background.getPositionY() - 65};
}

void removeIfThere(const std::weak_ptr<pf::Node>& node) {
    if (const auto held = node.lock()) held->removeFromParent();
}

/// The container knows a picture by its file name.
class NodeImage : public NodeBase {
public:
    NodeImage(std::string filename, double duration, const ImageOptions& options)
        : NodeBase("NodeImage"), _filename(std::move(filename)), _duration(duration), _options(options) {
        check(!_filename.empty(), "filename");
    }

    // The node ends as soon as its picture is up, so the picture outlives it. This hook and `undo`
    // take it away before its time is over.
    void handlePlayEnd() override { removeIfThere(_image); }

private:
    void run() override {
        pf::Node* container = containerOf(handle());
        if (!container) {
            finalize();
            return;
        }
        const pf::NodePtr picture = findOrMake(*container);
        _image = picture;
        const pf::Vec2 offset = battleScrollOffset();
        // Without a `scaleFrom` the picture has its resting scale from the start and only fades
        // and moves in.
        const pf::Vec2 firstScale = _options.scaleFrom.value_or(_options.scale);
        picture->setOpacity(_options.opacityFrom);
        picture->setAnchor(pf::anchor::BottomLeft);
        picture->setPosition(offset + _options.from);
        picture->setScale(firstScale.x, firstScale.y);
        picture->runAction(glide(_options.fadeIn, _options.opacityTo, offset + _options.at, _options.scale));
        if (const auto time = _options.fadeOut) {
            const pf::Action exit = glide(*time, 0, offset + _options.to, _options.scaleTo.value_or(_options.scale));
            // Starts the exit so that it finishes when the picture is removed: a duration of 3
            // with a fade-out of 0.5 waits 2.5. A fade-out longer than the duration starts at once
            // and is cut off by the removal.
            picture->runAction(pf::sequence(pf::delay(std::max(0.0, _duration - *time)), exit));
        }
        // The timer belongs to the timelines, not to this node, which ends on the next line. It
        // therefore captures the picture weakly and does not touch `this`.
        Timelines::getInstance().after(_duration, [weak = _image] { removeIfThere(weak); });
        finalize();
    }

    pf::NodePtr findOrMake(pf::Node& container) const {
        // A picture that already shows under this name is used again and keeps its depth, as `z`
        // applies only to a new one.
        if (pf::NodePtr shown = container.childByName(_filename)) return shown;
        // The sheet has to be loaded before the sprite is made, since the file name may refer to a
        // picture inside it.
        if (!_options.sheet.empty()) fw::Runtime::current().engine().pictures().loadSheet(_options.sheet);
        const auto picture = pf::make<pf::Sprite>(_filename);
        picture->setName(_filename);
        container.addChild(picture, _options.z);
        return picture;
    }

    // Fade, move and scale run side by side and take the same time.
    static pf::Action glide(double time, double opacity, pf::Vec2 place, pf::Vec2 scale) {
        return pf::spawn(pf::fadeTo(time, opacity), pf::moveTo(time, place), pf::scaleTo(time, scale.x, scale.y));
    }

    void undo() override { removeIfThere(_image); }

    std::string _filename;
    double _duration;
    ImageOptions _options;
    std::weak_ptr<pf::Node> _image;
};

/// Shows something that fades in and out, and waits until it has gone.
class FadingOverlay : public NodeBase {
protected:
    // The duration is stretched to hold both fades. A duration of 1 with fades of 0.8 and 0.5
    // becomes 1.3, so the fade-out starts at 0.8, just when the fade-in is done.
    FadingOverlay(const char* name, double duration, double fadeIn, double fadeOut)
        : NodeBase(name), _duration(std::max(duration, fadeIn + fadeOut)), _fadeIn(fadeIn), _fadeOut(fadeOut) {}

    void show(const pf::NodePtr& overlay, int zorder, double opacity) {
        pf::Node* container = containerOf(handle());
        if (!container) {
            finalize();
            return;
        }
        _overlay = overlay;
        // Set before the overlay joins the scene. With no fade-in it starts at its full opacity.
        overlay->setOpacity(_fadeIn > 0 ? 0 : opacity);
        container->addChild(overlay, zorder);
        Tween::to(overlay, _fadeIn, {.opacity = opacity});
        Tween::to(overlay, _fadeOut, {.opacity = 0, .delay = _duration - _fadeOut});
        finishAfter(_duration);
    }

private:
    // Takes the overlay away both when its time is up and when the node is interrupted, so no
    // `undo` is needed. Before `show` has run the pointer is empty and nothing happens.
    void onFinalize() override { removeIfThere(_overlay); }

    double _duration;
    double _fadeIn;
    double _fadeOut;
    std::weak_ptr<pf::Node> _overlay;
};

class NodeMask : public FadingOverlay {
public:
    NodeMask(Color color, double duration, const MaskOptions& options)
        : FadingOverlay("NodeMask", duration, options.fadeIn, options.fadeOut), _color(color), _zorder(options.z) {}

private:
    void run() override {
        const auto layer = pf::make<pf::Panel>(pf::Size(3140, 768));
        layer->setName("timeline_mask");
        // The panel is painted opaque and the colour's alpha is used as the opacity to fade to. An
        // alpha of 128 gives a panel of 255 shown at 128; painting with the alpha as well would
        // apply it twice.
        layer->setBackgroundColor(_color.withAlpha(255));
        // Only a mask without a container of its own needs the scroll offset. A parent that was
        // given and has gone also gets here, but `show` then adds nothing.
        if (handle().parent.expired()) layer->setPosition(battleScrollOffset());
        show(layer, _zorder, _color.a);
    }

    Color _color;
    int _zorder;
};

class NodeText : public FadingOverlay {
public:
    NodeText(std::string msg, double duration, const CaptionOptions& options)
        : FadingOverlay("NodeText", duration, options.fadeIn, options.fadeOut),
          _msg(std::move(msg)),
          _options(options) {}

private:
    void run() override {
        using FightPlugin::TargetPos::getPos;
        const auto label = UiFactory::createUiText(_msg, _options.size, _options.color);
        label->setPosition(getPos(handle(), {}, _options.from));
        // The caption slides from its first place to its last during the fade-in and then rests
        // there. The empty key means that both places are found without a target unit.
        label->runAction(pf::moveTo(_options.fadeIn, getPos(handle(), {}, _options.to)));
        show(label, _options.z, 255);
    }

    std::string _msg;
    CaptionOptions _options;
};

/// The weather last started under each name, by any play.
struct NamedWeather : fw::Singleton<NamedWeather> {
    // Held weakly, so an entry does not keep its weather alive. Starting weather under a name
    // already in use replaces the entry, and `stopWeather` then reaches only the newer one.
    std::map<std::string, std::weak_ptr<Weather::Drop>> layers;
};

// Starts weather and ends at once, while the weather goes on until the play ends, the node is
// undone or `stopWeather` is called with its name.
class NodeWeather : public NodeBase {
public:
    NodeWeather(Weather::DropConf settings, int zorder, std::string name)
        : NodeBase("NodeWeather"), _settings(std::move(settings)), _zorder(zorder), _weatherName(std::move(name)) {}

    void handlePlayEnd() override {
        // Null when the node has not run or its container had gone.
        if (_weather) _weather->finalize();
    }

private:
    void run() override {
        if (pf::Node* container = containerOf(handle())) {
            _weather = std::make_shared<Weather::Drop>(_settings);
            // Weather without a name is not registered, so `stopWeather` cannot reach it.
            if (!_weatherName.empty()) NamedWeather::getInstance().layers[_weatherName] = _weather;
            container->addChild(_weather->ui(), _zorder);
        }
        finalize();
    }

    void undo() override { handlePlayEnd(); }

    Weather::DropConf _settings;
    int _zorder;
    std::string _weatherName;
    std::shared_ptr<Weather::Drop> _weather;
};

}  // namespace

Node image(std::string filename, double duration, const ImageOptions& options) {
    return std::make_shared<NodeImage>(std::move(filename), duration, options);
}

Node mask(Color color, double duration, const MaskOptions& options) {
    return std::make_shared<NodeMask>(color, duration, options);
}

Node caption(std::string msg, double duration, const CaptionOptions& options) {
    return std::make_shared<NodeText>(std::move(msg), duration, options);
}

Node weather(Weather::DropConf settings, int zorder, std::string name) {
    return std::make_shared<NodeWeather>(std::move(settings), zorder, std::move(name));
}

Node stopWeather(std::string name) {
    return instant("NodeWeather", [name](FightHandle&) {
        // Takes the entry out of the map while looking it up. An unknown name gives an empty entry
        // and weather that has gone gives a null lock; in both cases nothing is stopped.
        const auto entry = NamedWeather::getInstance().layers.extract(name);
        if (const auto layer = entry ? entry.mapped().lock() : nullptr) layer->finalize();
    });
}

}  // namespace gm::Script
