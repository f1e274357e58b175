#pragma once

#include "runtime/display/Sprite.h"
#include "varnholt/export/objects/IFlippable.h"

#include <string>
#include <vector>

namespace varnholt {

class Echo;
class InteractiveSprite;
using Sprites = RefList<InteractiveSprite>;
/// A collection of collections: the states of each wheel, the symbols of each display place.
using SpriteTable = std::vector<Sprites>;

/// One object of a document. It is shown and hidden through its enabled state, which fades it.
class InteractiveSprite : public runtime::Sprite, public IFlippable {
public:
    /// Where the object comes from; never changes.
    struct Identity {
        std::string documentName;
        /// The position in the document's allObjects.
        int index = 0;
        /// Takes taps while it is enabled.
        bool interactive = false;
        /// The state that solves its lock wheel, display place or series.
        bool isCorrect = false;
        /// An empty container.
        bool isDummy = false;
    };

    InteractiveSprite(std::string name, Identity identity);

    const std::string& documentName() const { return _identity.documentName; }
    int index() const { return _identity.index; }
    bool interactive() const { return _identity.interactive; }
    bool isCorrect() const { return _identity.isCorrect; }
    bool isDummy() const { return _identity.isDummy; }

    /// The state, not the visibility: an object that is fading out is already disabled.
    bool enabled() const override { return _enabled; }
    void setEnabled(bool enabled) override { changeEnabledState(enabled, true); }
    /// Sends no gameplay message; Room::changeEnabledState does. Followers take the same state. A real change first
    /// finishes the object's running tweens.
    void changeEnabledState(bool enabled, bool animated);
    /// For construction: no fade, and the followers are not told.
    void setEnabledStartState(bool enabled);

    /// The alpha that the object has while it is enabled.
    double startAlpha() const { return _startAlpha; }
    void setStartAlpha(double alpha);

    /// The follower must live as long as this object is switched, as the objects of one room do.
    void addFollower(InteractiveSprite& follower) { _followers.add(follower); }
    const Sprites& followers() const { return _followers; }
    /// From now on the echo shows this object's state, which it takes at once; the same lifetime rule holds.
    void addEcho(Echo& echo);
    struct Glow {
        runtime::DisplayObject& picture;
        double alpha;
    };
    /// For a change of alpha that leaves the state as it is, such as a blink: the echoes that show this object on,
    /// each with the share of its own alpha that `alpha` is of the object's, and last the object with `alpha`.
    std::vector<Glow> glowsAt(double alpha);

    /// Lets go of the pictures of the direct children, which stay in place.
    void releasePictures();
    /// Releases the pictures, the children, the followers and the echoes.
    void dispose();

private:
    void show(bool enabled, bool animated);

    Identity _identity;
    Sprites _followers;
    /// Every change of state passes through show or setEnabledStartState, which tell these.
    RefList<Echo> _echoes;
    double _startAlpha = 1;
    bool _enabled = false;
};

/// Shows or hides the object at once, or fades its alpha between 0 and `alpha` first, finishing its running tweens.
/// `shown` is read again when the fade ends, so it must live as long as the object.
void switchVisibility(runtime::DisplayObject& object, const bool& shown, bool animated, double alpha);
/// Lets go of the pictures of the sprite's direct children, which stay in place.
void releaseChildPictures(const runtime::Sprite& sprite);

/// The centre of the object's hit area, or of the object when it has none, in the coordinates of that one's parent.
runtime::Point tapRegionCenter(const runtime::DisplayObject& object);

} // namespace varnholt
