/*
 * Matches each object's dotted path against the registered patterns and runs the hooks that fit.
 * attach listens for the root reaching the stage and for additions below it; both lead to onAdded,
 * which scans the object and its descendants. Matches are remembered by weak reference, so refresh
 * can repeat the hooks without searching again.
 */
#include "varnholt/escapes/Skin.h"

#include "runtime/Log.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/util/ScopedValue.h"

namespace varnholt {
namespace {

// Leaves out the object's own name, which scan appends. For the root the result is empty; for a
// child of a root named "#room" it is ".#room".
std::string parentPathOf(const runtime::DisplayObject& object, const runtime::DisplayObject& root) {
    const runtime::Sprite* parent = object.parent();
    return &object == &root || !parent ? "" : parentPathOf(*parent, root) + "." + parent->name();
}

} // namespace

void Skin::registerHook(const std::string& pattern, Hook skinning) {
    // Map entries stay where they are, so the pointers held in _hookedObjects remain valid, and
    // after a replacement refresh runs the new hook.
    _hooks[pattern] = std::move(skinning);
}

void Skin::attach(runtime::DisplayObject& root) {
    detach();
    root.addedToStage.connect(_attachment, [this, &root] { onAdded(root, root); });
    root.added.connect(_attachment, [this, &root](runtime::DisplayObject& object) { onAdded(root, object); });
    onAdded(root, root);
}

void Skin::detach() {
    _attachment.renew();
    _hookedObjects.clear();
}

void Skin::refresh() {
    for (const auto& [weakObject, hooks] : _hookedObjects) {
        if (const auto object = weakObject.lock()) {
            run(hooks, *object);
        }
    }
}

void Skin::onAdded(const runtime::DisplayObject& root, runtime::DisplayObject& object) {
    // Nothing is lost while the root is off the stage, since addedToStage later scans the whole
    // tree.
    if (_isSkinning || !root.isOnStage()) {
        return;
    }
    std::erase_if(_hookedObjects, [](const auto& entry) { return entry.first.expired(); });
    scan(object, parentPathOf(object, root));
}

void Skin::scan(runtime::DisplayObject& object, const std::string& parentPath) {
    // Taken before the hooks add their pictures.
    const auto* sprite = dynamic_cast<const runtime::Sprite*>(&object);
    const auto children = sprite ? sprite->children() : std::vector<std::shared_ptr<runtime::DisplayObject>>();

    const std::string path = parentPath + "." + object.name();
    if (const Hooks hooks = resolve(path); !hooks.empty()) {
        // One addition can be reported twice, and the object's owner may have moved it in between.
        if (Hooks& known = _hookedObjects[object.weak_from_this()]; known != hooks) {
            known = hooks;
            run(hooks, object);
        }
    }
    for (const auto& child : children) {
        scan(*child, path);
    }
}

Skin::Hooks Skin::resolve(const std::string& path) const {
    if (Configuration::debugSkinWatcher) {
        runtime::logLine(path);
    }
    Hooks matching;
    for (const auto& [pattern, hook] : _hooks) {
        // The first occurrence of the pattern must also be the one at the end: ".a" fits ".b.a"
        // but not ".a.a".
        if (path.ends_with(pattern) && path.find(pattern) == path.size() - pattern.size()) {
            matching.push_back(&hook);
        }
    }
    return matching;
}

void Skin::run(const Hooks& hooks, runtime::DisplayObject& object) {
    // Makes onAdded ignore what the hooks add, which also keeps _hookedObjects unchanged while
    // refresh walks through it.
    const ScopedValue skinning(_isSkinning, true);
    for (const Hook* hook : hooks) {
        (*hook)(object);
    }
}

} // namespace varnholt
