// A room's parts, its setting up and its end. The scripts' vocabulary is in the other Room*.cpp files.

#include "varnholt/escapes/Room.h"

#include "documents/engine.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/escapes/Actor.h"
#include "varnholt/escapes/FoundDiamonds.h"
#include "varnholt/escapes/Inventory.h"
#include "varnholt/escapes/LevelNumber.h"
#include "varnholt/escapes/SceneStack.h"
#include "varnholt/escapes/Skin.h"
#include "varnholt/escapes/SoundDispatch.h"
#include "varnholt/escapes/SoundLogs.h"
#include "varnholt/escapes/TapBindings.h"
#include "varnholt/export/ExporterSupport.h"
#include "varnholt/util/Assert.h"
#include "varnholt/util/Utility.h"

#include <algorithm>

namespace varnholt {
namespace {

constexpr double INTRO_ZOOM = 1.5;

bool isWithin(const runtime::DisplayObject& object, const runtime::DisplayObject& ancestor) {
    for (const runtime::DisplayObject* at = &object; at; at = at->parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

/// The pictures that the scene shows when it opens: what is hidden now may never be needed.
void forEachOpeningPicture(const runtime::Sprite& scene, const std::function<void(const runtime::PicturePtr&)>& visit) {
    for (const auto& child : scene.children()) {
        if (!child->visible()) {
            continue;
        }
        if (const auto* bitmap = dynamic_cast<const runtime::Bitmap*>(child.get()); bitmap && bitmap->picture()) {
            visit(bitmap->picture());
        } else if (const runtime::Sprite* sprite = child->asSprite()) {
            forEachOpeningPicture(*sprite, visit);
        }
    }
}

void linkSharedSprites(const IDocument& first, const IDocument& second) {
    const Sprites candidates = second.sharedSprites();
    for (InteractiveSprite& shared : first.sharedSprites()) {
        for (InteractiveSprite& candidate : candidates) {
            if (shared.name() == candidate.name()) {
                shared.addFollower(candidate);
                candidate.addFollower(shared);
            }
        }
    }
}

InteractiveSprite* findObject(const std::vector<std::shared_ptr<IDocument>>& scenes, std::string_view name) {
    const auto dot = name.find('.');
    const auto scene = std::ranges::find(scenes, name.substr(0, dot), &IDocument::name);
    if (dot == std::string_view::npos || scene == scenes.end()) {
        return nullptr;
    }
    const Sprites& objects = (*scene)->allObjects();
    const auto object = std::ranges::find(objects, name.substr(dot + 1), &InteractiveSprite::name);
    return object == objects.end() ? nullptr : &*object;
}

} // namespace

Room::Room(PackagePtr packageBacking, int seed, bool needsActor, int version)
    : Sprite("#room"), _packageBacking(std::move(packageBacking)), _roomSeed(seed),
      _sceneStack(std::make_shared<SceneStack>()), _backButton(std::make_shared<Sprite>("#back")),
      _inventory(std::make_shared<Inventory>()), _levelNumber(std::make_unique<LevelNumber>()),
      _actor(needsActor ? std::make_shared<Actor>() : nullptr), _soundLogs(std::make_shared<SoundLogs>()),
      _diamonds(std::make_unique<FoundDiamonds>()), _replay(version) {
    const auto announceUse = [this](const InteractiveSprite& target) {
        const InteractiveSprite* item = _inventory->selectedItem();
        emitMessage(target.documentName() + "." + target.name() + ".used." + (item ? item->name() : "emptyHanded"));
    };
    _bindings = std::make_unique<TapBindings>(
        *this, TapBindings::Listener{.onUsed = announceUse,
                                     .onRecord = [this](const InteractiveSprite& target) { recordTap(target); },
                                     .onRedirect = [this] { reportChange(); }});

    const auto onPartMessage = [this](const GameplayEvent& event) { onMessage(event); };
    addChild(_sceneStack).gameplayChange.connect(_live, onPartMessage);
    addChild(_backButton).released.connect(_live, [this](const runtime::PointerEvent&) { onBackButton(); });
    addChild(_inventory).gameplayChange.connect(_live, onPartMessage);
    _inventory->itemClicked.connect(_live, [this](const InventoryEvent& event) { recordTap(event.item); });
    addChild(_levelNumber->view());
    if (_actor) {
        addChild(_actor).setVisible(false);
        _actor->actorClicked.connect(_live, [this] { record({ReplayEntry::Kind::Actor}); });
    }
    addChild(_soundLogs).setVisible(Configuration::debugShowSoundList);

    updateBackButton();
    runtime::timers().frame.connect(_live, [this] { onFrame(); });
    // Every tap in the room reaches it last. What the tap has shown is asked for at once, as the next tap may come
    // before the next frame; a replay shows nothing of the scenes that it passes through.
    released.connect(_live, [this](const runtime::PointerEvent&) {
        if (!_isReplaying) {
            prefetchNeighbours();
        }
    });
}

Room::~Room() {
    releaseKeptPictures();
}

void Room::setSoundHandlers(std::vector<ExporterSupportSound> soundHandlers) {
    _soundHandlers = std::move(soundHandlers);
}

void Room::addScene(const std::shared_ptr<IDocument>& scene) {
    Assert(_scenes.size() < ReplayRecord::MAX_SCENES, "Too many scenes to save in a byte.");
    for (const auto& earlier : _scenes) {
        linkSharedSprites(*earlier, *scene);
    }
    _scenes.push_back(scene);
    _unlinkedEchoes = _unlinkedEchoes + scene->echoes();
    linkEchoes();
}

void Room::linkEchoes() {
    for (Echo& echo : RefList<Echo>(_unlinkedEchoes)) {
        if (InteractiveSprite* object = findObject(_scenes, echo.object())) {
            object->addEcho(echo);
            _unlinkedEchoes.remove(echo);
        }
    }
}

StateBoolean& Room::createStateBoolean(bool value) {
    return create<StateBoolean>(value);
}

HintMarker& Room::createHintMarker(InteractiveSprite& target) {
    auto& marker = create<HintMarker>(target);
    marker.place();
    return marker;
}

void Room::startRoom(IDocument& scene, const Action& onComplete) {
    for (const auto& document : _scenes) {
        Assert(document->allObjects().size() <= ReplayRecord::MAX_OBJECTS,
               "TODO(Orvik): Too many objects in document (" + document->name() +
                   ") to save in a byte. Implement VLQ uint saving.");
    }
    if (!_unlinkedEchoes.empty()) {
        const Echo& echo = _unlinkedEchoes[0];
        throw std::logic_error("The echo " + echo.name() + " shows " + echo.object() + ", which no scene has.");
    }
    _startScene = &scene;
    const int width = Configuration::sceneWidth;
    const int height = Configuration::sceneHeight;
    _sceneStack->pushIntro(scene, ZoomRecord::makeCenteredRecord(width / 2.0, height / 2.0, INTRO_ZOOM, width, height));
    Utility::execute(onComplete);
}

void Room::setSkin(std::shared_ptr<Skin> skin) {
    if (_skin) {
        _skin->detach();
    }
    _skin = std::move(skin);
    if (_skin) {
        _skin->attach(*this);
    }
}

void Room::onFrame() {
    const double now = runtime::timers().now();
    update(now, now - _lastFrameTime.value_or(now));
    _lastFrameTime = now;
    prefetchNeighbours();
}

void Room::prefetchNeighbours() {
    if (_isFinished || _wasDisposed) {
        return;
    }
    const runtime::Sprite* top = _sceneStack->topScene();
    const bool isNewTop = top != std::exchange(_prefetchedAround, top);
    if (!std::exchange(_mayShowMore, false) && !isNewTop) {
        return;
    }
    if (isNewTop) {
        _prefetched.clear();
    }
    if (!top) {
        return;
    }
    // Once each: what went for want of room in the budget would only evict another, tap after tap. What is kept can't
    // go, so the scene below is asked for each time.
    const auto prefetch = [this](const runtime::PicturePtr& picture) {
        if (_prefetched.insert(picture).second) {
            picture->prefetch();
        }
    };
    // Going back is the likeliest tap, and the close-ups may fill the budget: the scene below stays decoded.
    releaseKeptPictures();
    const auto scenes = _sceneStack->scenes();
    if (scenes.size() > 1) {
        forEachOpeningPicture(scenes[scenes.size() - 2], [this](const runtime::PicturePtr& picture) {
            picture->keep(true);
            picture->prefetch();
            _keptPictures.push_back(picture);
        });
    }
    // The renderer makes these ready in the same order, as far as its budget goes. Every scene but the main view shows
    // the back button, which costs next to nothing.
    std::vector<runtime::AheadView> ahead{{_backButton, _backButton}};
    const auto placeIn = _sceneStack->container().weak_from_this();
    const auto addAhead = [&](const runtime::Sprite& scene, const runtime::Matrix& placement = {}) {
        ahead.push_back(
            {std::static_pointer_cast<const runtime::Sprite>(scene.shared_from_this()), placeIn, placement});
    };
    if (scenes.size() > 1) {
        addAhead(scenes[scenes.size() - 2]);
    }
    for (const auto& [target, scene, isTransparent] : _closeUps) {
        if (isWithin(*target, *top)) {
            forEachOpeningPicture(*scene, prefetch);
            addAhead(*scene);
            // The top scene stays in view beneath such a close-up, zoomed towards its target.
            if (const runtime::Sprite* below = _sceneStack->topContent(); isTransparent && below) {
                addAhead(*below, closeUpZoom(*target).transform());
            }
        }
    }
    for (const auto& [item, zoom] : _itemZooms) {
        if (_inventory->hasItem(*item)) {
            forEachOpeningPicture(*zoom, prefetch);
            addAhead(*zoom);
        }
    }
    // A solved puzzle may go back further than one scene: what is left of the budget goes to the scenes further down,
    // the nearest first.
    for (std::size_t below = scenes.size() > 2 ? scenes.size() - 2 : 0; below-- > 0;) {
        addAhead(scenes[below]);
    }
    runtime::stage().setAhead(std::move(ahead));
}

void Room::stopLookingAhead() {
    releaseKeptPictures();
    // The next room may be looking ahead already.
    if (const auto& ahead = runtime::stage().ahead(); !ahead.empty() && ahead.front().content.lock() == _backButton) {
        runtime::stage().setAhead({});
    }
}

void Room::releaseKeptPictures() {
    for (const runtime::PicturePtr& picture : std::exchange(_keptPictures, {})) {
        picture->keep(false);
    }
}

void Room::update(double time, double dt) {
    for (const auto& scene : _scenes) {
        scene->update(time, dt);
    }
}

void Room::emitMessage(std::string message) {
    onMessage({std::move(message)});
}

void Room::onMessage(const GameplayEvent& event) {
    _mayShowMore = true;
    if (parent() && !_soundsDisabled && !_wasDisposed) {
        dispatchSound(event.message, _soundHandlers, *_soundLogs);
    }
    updateBackButton();
    gameplayChange.emit(event);
}

void Room::setBackButtonEnabled(bool enabled) {
    _backButtonEnabled = enabled;
    updateBackButton();
}

void Room::updateBackButton() {
    _backButton->setVisible(!_wasDisposed && _backButtonEnabled && _sceneStack->sceneRecordCount() > 1 &&
                            !_sceneStack->topSceneDisablesBackButton());
}

void Room::onBackButton() {
    // Only a damaged replay taps the button while it is hidden.
    if (_backButton->visible()) {
        _replay.append({ReplayEntry::Kind::BackButton});
        _sceneStack->pop();
        reportChange();
    }
}

void Room::finishRoom(const std::string& exitEvent) {
    const auto keptAlive = shared_from_this();
    if (exitEvent == ROOM_FINISHED) {
        _isFinished = true;
        stopLookingAhead();
        roomFinished.emit();
    }
    exited.emit(exitEvent);
}

void Room::dispose() {
    if (_wasDisposed) {
        return;
    }
    // The objects themselves stay until the room is destroyed: the handler that led here may still be using them.
    _wasDisposed = true;
    _live.renew();
    _bindings->stop();
    stopLookingAhead();
    updateBackButton();
    for (const auto& scene : _scenes) {
        ExporterSupport::releasePictures(*scene);
    }
    if (_packageBacking) {
        _packageBacking->dispose();
    }
    removeChildren();
}

} // namespace varnholt
