/*
 * Builds the root view and takes the game from reaching the stage to its first cover. The
 * constructor only prepares the layers; once on stage, startup() loads the save, applies the
 * preferences and begins to load the menu package. Whether that package loads, fails or doesn't
 * exist, the path ends in onContentReady(), which adds the cover. From then on the back key leads
 * to the cover from anywhere else, and syncLayout() refits everything when the stage or the ads
 * change.
 */
#include "varnholt/menu/Menu.h"

#include "documents/screens.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/storage/Embedded.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/game/GameMain.h"
#include "varnholt/game/GameSkin.h"
#include "varnholt/menu/MenuLayout.h"
#include "varnholt/menu/PromptBox.h"
#include "varnholt/moreGames/GameIconManager.h"
#include "varnholt/save/Preferences.h"
#include "varnholt/save/Save.h"
#include "varnholt/util/Platform.h"
#include "varnholt/util/Publisher.h"
#include "varnholt/util/packageFormats/LibraryPackage.h"
#include "varnholt/util/packageFormats/VarnDizuzoPackage.h"

namespace varnholt {
namespace {

constexpr auto MENU_BACKGROUND = "MenuBackground.jpg";
/// Like every screen's background, it bleeds beyond the design area.
constexpr runtime::Point MENU_BACKGROUND_CORNER{-200, -20};
constexpr auto MENU_LIBRARY = "Menu/Menu";
constexpr auto MENU_PACKAGE_FILE = "Menu/Menu.vep";
constexpr double AD_BAND_ALPHA = 0.65;
constexpr double MUSIC_VOLUME = 0.5;

/// A layer takes no taps itself, so whatever its content lets through reaches the layer below.
runtime::Sprite& addLayer(runtime::Sprite& root) {
    auto& layer = root.emplaceChild<runtime::Sprite>();
    layer.setPointerEnabled(false);
    return layer;
}

} // namespace

// The layers are stacked in the order in which the header declares the members, because that is
// the order of initialisation. Reordering the declarations would reorder the picture.
Menu::Menu(Screens screens, runtime::Extensions extensions)
    : _screens(std::move(screens)), _extensions(std::move(extensions)), _viewGame(addLayer(*this)),
      _viewMenu(addLayer(*this)), _viewOverlay(addLayer(*this)), _adsOverlay(emplaceChild<Quad>(1, 1, 0)) {
    // Passing false keeps the frame and the values in Configuration, including reserveAdArea,
    // until the next full sync.
    Save::onAdsDisplayChanged.connect(*this, [this] { syncLayout(false); });
    Publisher::specifics().goToFullscreen();
    GameMain::init();

    _viewMenu.emplaceChild<runtime::Bitmap>(runtime::decodeImage(runtime::embeddedFile(MENU_BACKGROUND)))
        .setPosition(MENU_BACKGROUND_CORNER);
    _adsOverlay.setAlpha(AD_BAND_ALPHA);
    addedToStage.connect([this] {
        runtime::stage().keyDown.connect(*this, [this](runtime::KeyEvent& event) { onKeyDown(event); });
        runtime::stage().resized.connect(*this, [this] { syncLayout(); });
        // Goes first because it loads the save, from which syncLayout() learns whether to reserve
        // the ad area.
        startup();
        syncLayout();
    });
}

// The menu layer's background picture goes as well, and nothing in this class adds it again. The
// ad band is no part of a layer and stays.
void Menu::removeAllViews() {
    _viewGame.removeChildren();
    _viewMenu.removeChildren();
    _viewOverlay.removeChildren();
}

// The values in Configuration must be written first, since the menu layer's window and scale and
// the ad band are computed from them.
void Menu::syncLayout(bool refreshValues) {
    if (refreshValues) {
        Configuration::reserveAdArea = !Save::isNoAdsEnabled();
        const runtime::Rect frame = MenuLayout::frame();
        Configuration::screenWidth = static_cast<int>(frame.width);
        Configuration::screenHeight = static_cast<int>(frame.height);
        setPosition({frame.x, frame.y});
        // Clips what bleeds beyond the frame, so that the bars around it stay black. The rectangle
        // is in the root's own coordinates, hence the zero corner.
        setScrollRect(runtime::Rect{0, 0, frame.width, frame.height});
    }
    if (const Room* room = _screens.currentRoom()) {
        room->skin()->refresh();
    }
    _viewMenu.setScrollRect(MenuLayout::window());
    _viewMenu.setScale(MenuLayout::scale());

    Publisher::ads().syncLayout();
    _adsOverlay.resize(0, GameSkin::heightAboveAds(), Configuration::screenWidth, GameSkin::calculateAdsSize());
}

std::shared_ptr<Actor> Menu::showActor(const std::string& text) {
    return std::make_shared<PromptBox>(text);
}

void Menu::startup() {
    // Everything below depends on the save, above all whether ads are shown.
    Save::load();
    if (Platform::isAmazon()) {
        Save::enableNoAds();
    }
    GameIconManager::shared().init("moregames.xml");
    GameIconManager::shared().sync(Publisher::iconsLink(), Publisher::ICONS_GAME_ID);
    Preferences::applyAnimation();
    startSound();

    runtime::stage().activated.connect(*this, [] {
        runtime::sounds().setMuted(false);
        Publisher::specifics().goToFullscreen();
    });
    runtime::stage().deactivated.connect(*this, [] { runtime::sounds().setMuted(true); });

    loadPackage();
    if (!Save::isNoAdsEnabled()) {
        Publisher::ads().showBanner();
    }
}

void Menu::startSound() {
    // Constructing a handler registers its sounds, which is all that the menus want of these two.
    const SoundsMusic music;
    const SoundsMenu effects;
    Preferences::applySounds();
    Preferences::applyMusic();
    // The sound must be registered by now, and the preferences are in force before it starts.
    runtime::sounds().loop("Music_Background", Configuration::musicGroup, MUSIC_VOLUME);
}

// The library is preferred when both forms are there. With neither, `_package` stays null.
void Menu::loadPackage() {
    const bool hasLibrary = Platform::fileExists(MENU_LIBRARY);
    if (hasLibrary) {
        _package = std::make_shared<LibraryPackage>();
    } else if (Platform::fileExists(MENU_PACKAGE_FILE)) {
        _package = std::make_shared<VarnDizuzoPackage>();
    } else {
        // Waiting for the next turn lets startup() and the first syncLayout() finish before the
        // cover is built.
        runtime::timers().after(*this, 0, [this] { onContentReady(); });
        return;
    }
    // Both signals are connected before load() is called, so that no outcome can be missed.
    _package->complete.connect(*this, [this] { onContentReady(); });
    _package->failed.connect(*this, [this](const std::string& reason) {
        runtime::log("The menu's pictures can't be loaded: {}", reason);
        // The package is still reporting, so it is dropped on the next turn.
        runtime::timers().after(*this, 0, [this] {
            // Must precede onContentReady(): screens take the package when they are built, and a
            // null one makes them do with texts.
            _package.reset();
            onContentReady();
        });
    });
    _package->load(Platform::resolvePath(hasLibrary ? MENU_LIBRARY : MENU_PACKAGE_FILE));
}

void Menu::onContentReady() {
    _isContentReady = true;
    _viewMenu.addChild(_screens.createCover(*this, true));
}

void Menu::onKeyDown(runtime::KeyEvent& event) {
    if (event.key == runtime::Key::Delete) {
        Save::remove();
    } else if (event.key == runtime::Key::Back && _isContentReady && !isCoverOnTop()) {
        event.handled = true;
        removeAllViews();
        _viewMenu.addChild(_screens.createCover(*this, false));
    }
}

bool Menu::isCoverOnTop() const {
    const auto& screens = _viewMenu.children();
    // A screen takes its name from the document it holds, so this string has to match the cover
    // document's name. An empty layer, as after removeAllViews(), counts as no cover.
    return !screens.empty() && screens.back()->name() == "CoverScreen";
}

} // namespace varnholt
