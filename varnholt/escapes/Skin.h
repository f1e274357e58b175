#pragma once

#include "runtime/display/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace varnholt {

/// Gives pictures and places to objects that were made without them. An object's path is the names from the attached
/// root down to it, each after a dot: ".#room.#sceneStack". A hook runs on every object whose path ends with its
/// pattern, when the object first reaches the stage below the root. What a hook itself adds to the tree is not skinned.
class Skin {
public:
    using Hook = std::function<void(runtime::DisplayObject&)>;

    virtual ~Skin() = default;

    /// Replaces an earlier hook of the same pattern.
    void registerHook(const std::string& pattern, Hook skinning);
    /// Detaches first. The skin does not keep the root alive, nor the root the skin.
    void attach(runtime::DisplayObject& root);
    void detach();
    /// Runs the hooks again on the objects that they ran on, as after a change of the screen's size.
    void refresh();

private:
    using WeakObject = std::weak_ptr<runtime::DisplayObject>;
    using Hooks = std::vector<const Hook*>;

    void onAdded(const runtime::DisplayObject& root, runtime::DisplayObject& object);
    void scan(runtime::DisplayObject& object, const std::string& parentPath);
    Hooks resolve(const std::string& path) const;
    void run(const Hooks& hooks, runtime::DisplayObject& object);

    std::map<std::string, Hook> _hooks;
    std::map<WeakObject, Hooks, std::owner_less<>> _hookedObjects;
    runtime::Lifetime _attachment;
    bool _isSkinning = false;
};

} // namespace varnholt
