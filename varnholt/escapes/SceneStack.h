#pragma once

#include "varnholt/escapes/Scripting.h"
#include "varnholt/escapes/ZoomRecord.h"
#include "varnholt/escapes/events/GameplayEvent.h"

namespace varnholt {

struct PushOptions {
    /// The scene below stays in view, dimmed.
    bool transparent = false;
    /// The placement of the scene below.
    ZoomRecord below;
    Action popCallback;
    bool disablesBackButton = false;
};

/// The open scenes of a room: the main view, then close-ups and overlays. Only the top one takes taps.
class SceneStack : public runtime::Sprite {
public:
    SceneStack();

    /// Opens the scene on top. If it is open already, the stack returns to it: the top scene is popped, and those in
    /// between go without their callbacks and messages.
    void push(runtime::Sprite& scene, PushOptions options = {});
    /// Pushes a scene that settles into its full view from `initial`.
    void pushIntro(runtime::Sprite& scene, const ZoomRecord& initial);
    /// Removes the top scene. Its pop callback runs before the "SceneStack.pop" message.
    void pop();
    /// The way out of the room: the top scene zooms, and takes no more taps.
    void zoomIn(const ZoomRecord& zoom);

    int sceneRecordCount() const { return static_cast<int>(_sceneRecords.size()); }
    bool topSceneDisablesBackButton() const;
    /// Bottom first.
    RefList<runtime::Sprite> scenes() const;
    /// Null when the stack is empty.
    runtime::Sprite* topScene() const;
    /// What moves as the top scene: the scene, or the veil that holds it if it lies over the one below.
    const runtime::Sprite* topContent() const;
    /// Where every scene lies, at its full view while on top.
    const runtime::Sprite& container() const { return _container; }

    runtime::Signal<const GameplayEvent&> gameplayChange;

private:
    struct SceneRecord {
        std::shared_ptr<runtime::Sprite> scene;
        /// What lies in the container: the scene, or a wrapper around the veil and the scene.
        std::shared_ptr<runtime::Sprite> content;
        Action popCallback;
        bool disablesBackButton = false;
    };

    void returnTo(std::size_t position);
    void finishTransitions();

    runtime::Sprite& _container;
    std::vector<SceneRecord> _sceneRecords;
};

} // namespace varnholt
