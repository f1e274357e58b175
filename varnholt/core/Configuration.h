#pragma once

#include <string>

namespace varnholt {

/// The process-wide settings. A settings file overrides any of them with a `name: value` line.
class Configuration {
public:
    // The design sizes, in scene units.
    static inline int sceneWidth = 860;
    static inline int sceneHeight = 540;
    static inline int gameWidth = 960;
    static inline int gameHeight = 540;
    static inline int contentWidth = 1036;
    static inline int contentHeight = 720;
    static inline int contentWidthNoInventory = 1136;
    static inline int itemWidth = 100;
    static inline int itemHeight = 84;
    static inline int itemStartOffset = 119;
    static inline int levelDisplayWidth = 100;
    static inline int levelDisplayHeight = 40;
    static inline int actorWidth = 624;
    static inline int actorHeight = 252;

    // Set by every layout pass: the game's size on the stage in pixels, and whether a band is kept for the banner.
    static inline int screenWidth = -1;
    static inline int screenHeight = -1;
    static inline bool reserveAdArea = true;

    static inline std::string musicGroup = "Music";
    static inline std::string soundGroup = "Sound";

    /// Scene zooms and fades. Follows the player's animation option.
    static inline bool expensiveAnimation = false;
    /// The flight of a taken item and the inventory's blink.
    static inline bool lowCostAnimation = true;

    // Described in Assets/Data/Configuration.yaml.
    static inline bool debugShowLoadMessages = true;
    static inline bool debugSkinWatcher = false;
    static inline bool debugMenuControls = false;
    static inline bool debugSoundMessages = false;
    static inline bool debugShowSoundList = false;
    static inline bool debugSoundListEnabled = false;

    /// Applies Configuration.yaml of the data directory and then the user's .varn_dizuzo_rc, where they exist.
    /// A design size below a quarter or above four times its default is logged and put back.
    static void init();
    /// Applies the text of one settings file. A key that names no setting is logged and skipped.
    static void apply(const std::string& text);
    /// Puts every setting back to its default.
    static void reset();
};

} // namespace varnholt
