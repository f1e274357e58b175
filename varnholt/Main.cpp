/*
 * Starts the game: the process-wide services first, then a check for the data directory, then the
 * menu, which is a child of this sprite and gets its cover and current room through two callbacks.
 * The services are static, so the constructor resets what an earlier game in the same process may
 * have left, and the destructor lets go of the room, the libraries and the publisher.
 */
#include "varnholt/Main.h"

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/game/GameMain.h"
#include "varnholt/language/Language.h"
#include "varnholt/save/Levels.h"
#include "varnholt/util/AdsGooglePlay.h"
#include "varnholt/util/FileUtility.h"
#include "varnholt/util/Platform.h"
#include "varnholt/util/Publisher.h"
#include "varnholt/util/SpecificsGooglePlay.h"
#include "varnholt/util/Transition.h"
#include "varnholt/util/packageFormats/LibraryPackage.h"
#include "varnholt/view/Cover.h"
#include "varnholt/view/level/LevelSelect.h"

namespace varnholt {
namespace {

void startServices(const BuildSettings& settings, const runtime::Extensions& extensions) {
    runtime::device().isDebugger = settings.isDebugger;
    Configuration::reset();
    Language::reset();
    Transition::enabled = true;
    Levels::doesRoomExist = GameMain::doesRoomExist;

    // The ad service reads its identifiers, which depend on the store, as it is made.
    Platform::init(settings.store);
    Publisher::init(settings);
    if (settings.store != Platform::TEST) {
        Publisher::setAds(std::make_unique<AdsGooglePlay>(extensions));
        Publisher::setSpecifics(std::make_unique<SpecificsGooglePlay>(extensions));
    }
}

// The path "." stands for the data directory itself. When it is missing, both places are logged
// and start-up goes on.
void reportMissingData() {
    if (!Platform::fileExists(".")) {
        runtime::log("Vexholm's data directory is missing: it was looked for at {} and at {}",
                     (FileUtility::applicationDirectory() / "Data").string(),
                     Platform::virtualApplicationDirectory().string());
    }
}

std::shared_ptr<runtime::Sprite> createCover(Menu& menu, bool isFirst) {
    auto cover = std::make_shared<Cover>(menu);
    if (isFirst) {
        cover->fadeIn();
    }
    return cover;
}

} // namespace

Main::Main(const BuildSettings& settings, const runtime::Extensions& extensions) {
    startServices(settings, extensions);
    reportMissingData();
    _menu = &emplaceChild<Menu>(Menu::Screens{createCover, LevelSelect::currentRoom}, extensions);
}

// The body runs while the menu still exists, as child sprites go with the base class.
Main::~Main() {
    LevelSelect::setCurrentRoom(nullptr);
    LibraryPackage::reset();
    Publisher::reset();
}

} // namespace varnholt
