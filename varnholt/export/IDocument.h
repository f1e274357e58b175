#pragma once

#include "varnholt/export/objects/Echo.h"
#include "varnholt/export/objects/InteractiveSprite.h"
#include "varnholt/util/packageFormats/IPackage.h"

#include <memory>
#include <vector>

namespace varnholt {

/// The base of every generated scene and screen. It keeps all its objects alive, wherever in the display tree they
/// have been moved, so scripts and puzzles hold plain references.
class IDocument : public runtime::Sprite {
public:
    /// In index order, which is part of the replay format.
    const Sprites& allObjects() const { return _allObjects; }
    /// Not objects: see Echo.
    const RefList<Echo>& echoes() const { return _echoes; }
    /// The objects that other scenes of the room mirror by name.
    virtual Sprites sharedSprites() const { return {}; }
    /// Called by the room on every frame.
    virtual void update(double /*time*/, double /*dt*/) {}

    /// Null for a document of built-in pictures, or one whose package is missing.
    const PackagePtr& packageBacking() const { return _packageBacking; }

protected:
    IDocument(std::string name, PackagePtr packageBacking)
        : Sprite(std::move(name)), _packageBacking(std::move(packageBacking)) {}

private:
    friend class ExporterSupport;

    PackagePtr _packageBacking;
    Sprites _allObjects;
    RefList<Echo> _echoes;
    std::vector<std::shared_ptr<runtime::Sprite>> _owned;
};

} // namespace varnholt
