/*
 * Keeps the open scenes in a stack and animates the changes between them. Each record holds a
 * scene and its content, the sprite that is really shown: the scene itself or, for a transparent
 * push, a wrapper with a dark veil. Pushing takes the taps from the old top and zooms it, and
 * popping gives them back to the scene below. Push, pop and zoomIn end running transitions before
 * they start their own, so that two changes don't overlap.
 */
#include "varnholt/escapes/SceneStack.h"

#include "runtime/Log.h"
#include "varnholt/util/Duration.h"
#include "varnholt/util/Quad.h"
#include "varnholt/util/Utility.h"

namespace varnholt {
namespace {

constexpr ZoomRecord NO_ZOOM;
constexpr double VEIL_ALPHA = 0.54;

void setTakesTaps(runtime::Sprite& content, bool takesTaps) {
    content.setPointerEnabled(takesTaps);
    content.setPointerChildren(takesTaps);
}

void activate(runtime::Sprite& content) {
    content.setVisible(true);
    setTakesTaps(content, true);
}

std::shared_ptr<runtime::Sprite> overVeil(const std::shared_ptr<runtime::Sprite>& scene) {
    // The scene may still bear the marks of an earlier time on the stack.
    Transition::apply(*scene, NO_ZOOM.displayProperties());
    activate(*scene);

    // The veil is added before the scene and so lies beneath it.
    auto wrapper = std::make_shared<runtime::Sprite>();
    wrapper->emplaceChild<Quad>(Configuration::contentWidth, Configuration::contentHeight, 0x000000)
        .setAlpha(VEIL_ALPHA);
    wrapper->addChild(scene);
    return wrapper;
}

} // namespace

SceneStack::SceneStack() : Sprite("#sceneStack"), _container(emplaceChild<Sprite>("container")) {}

// A scene that is already on the stack is not pushed twice. The stack goes back to it and the new
// options are ignored.
void SceneStack::push(runtime::Sprite& scene, PushOptions options) {
    if (const auto position = scenes().indexOf(scene)) {
        returnTo(*position);
        return;
    }
    finishTransitions();

    const auto heldScene = std::static_pointer_cast<Sprite>(scene.shared_from_this());
    const auto content = options.transparent ? overVeil(heldScene) : heldScene;
    const auto oldTop = _sceneRecords.empty() ? nullptr : _sceneRecords.back().content;
    content->setAlpha(0);
    activate(*content);

    // Beneath a transparent scene the old top stays visible, as it shows through the veil. An
    // opaque scene hides it, but only when the fade has covered it.
    if (options.transparent) {
        Transition::to(*content, Duration::sceneZoomFade(), NO_ZOOM.displayProperties());
    } else if (oldTop) {
        Transition::to(*content, Duration::sceneFade(), NO_ZOOM.displayProperties(),
                       [oldTop] { oldTop->setVisible(false); });
    } else {
        Transition::to(*content, Duration::intro(), NO_ZOOM.displayProperties());
    }
    if (oldTop) {
        setTakesTaps(*oldTop, false);
        Transition::to(*oldTop, Duration::sceneZoom(), options.below.displayProperties());
    }

    _container.addChild(content);
    _sceneRecords.push_back({heldScene, content, std::move(options.popCallback), options.disablesBackButton});
    gameplayChange.emit({"SceneStack.push." + scene.name()});
}

// The zoom is applied first because push resets only the alpha. It then becomes the start of the
// intro, which ends without zoom.
void SceneStack::pushIntro(runtime::Sprite& scene, const ZoomRecord& initial) {
    Transition::apply(scene, initial.displayProperties());
    push(scene);
}

void SceneStack::pop() {
    if (_sceneRecords.empty()) {
        runtime::log("NOTE(Orvik): Can't pop scene if there are no scenes!");
        return;
    }
    // The record leaves the stack before its callback runs, so the callback finds the scene gone
    // and may change the stack itself. The top is therefore looked up only afterwards.
    const SceneRecord removed = std::move(_sceneRecords.back());
    _sceneRecords.pop_back();
    setTakesTaps(*removed.content, false);
    Utility::execute(removed.popCallback);

    finishTransitions();
    if (!_sceneRecords.empty()) {
        Sprite& top = *_sceneRecords.back().content;
        activate(top);
        Transition::to(top, Duration::sceneZoom(), NO_ZOOM.displayProperties());
    }
    Sprite& leaving = *removed.content;
    // The leaving content stays in the container until its fade ends, which keeps it alive after
    // the local record is gone.
    Transition::to(leaving, Duration::sceneFadeBack(), {.alpha = 0}, [&leaving] { leaving.removeFromParent(); });
    gameplayChange.emit({"SceneStack.pop." + removed.scene->name()});
}

// The top loses its taps but stays on the stack.
void SceneStack::zoomIn(const ZoomRecord& zoom) {
    if (_sceneRecords.empty()) {
        return;
    }
    finishTransitions();
    Sprite& top = *_sceneRecords.back().content;
    setTakesTaps(top, false);
    Transition::to(top, Duration::outro(), zoom.displayProperties());
}

bool SceneStack::topSceneDisablesBackButton() const {
    return !_sceneRecords.empty() && _sceneRecords.back().disablesBackButton;
}

// Lists the scenes and not their wrappers, so push also recognises a scene that lies over a veil.
RefList<runtime::Sprite> SceneStack::scenes() const {
    RefList<Sprite> scenes;
    for (const SceneRecord& record : _sceneRecords) {
        scenes.add(*record.scene);
    }
    return scenes;
}

runtime::Sprite* SceneStack::topScene() const {
    return _sceneRecords.empty() ? nullptr : _sceneRecords.back().scene.get();
}

const runtime::Sprite* SceneStack::topContent() const {
    return _sceneRecords.empty() ? nullptr : _sceneRecords.back().content.get();
}

// The records between the target and the top go without animation, then pop fades out the top.
// With five records and position 1, those at 3 and 2 are removed and the last one is popped.
// Nothing is removed if the position is already the top.
void SceneStack::returnTo(std::size_t position) {
    finishTransitions();
    while (_sceneRecords.size() > position + 2) {
        const auto between = _sceneRecords.end() - 2;
        between->content->removeFromParent();
        _sceneRecords.erase(between);
    }
    if (_sceneRecords.size() > position + 1) {
        pop();
    }
}

void SceneStack::finishTransitions() {
    // A copy, since a popped scene leaves the container when its fade ends.
    const auto contents = _container.children();
    for (const auto& content : contents) {
        Transition::stop(*content);
    }
}

} // namespace varnholt
