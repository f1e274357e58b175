/*
 * Leads from a page of rooms into one of them. A tap checks the saved state, offerRoom asks about
 * a stored replay, and showRoom puts a RoomStart in the overlay and begins it. The room that
 * results is held by a pointer in this file rather than by the screen, so it stays alive when the
 * screen goes, until setCurrentRoom replaces it.
 */
#include "varnholt/view/level/LevelSelect.h"

#include "varnholt/core/Configuration.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/save/Save.h"
#include "varnholt/util/Duration.h"
#include "varnholt/util/Transition.h"
#include "varnholt/view/Bonus.h"
#include "varnholt/view/MoreGames.h"
#include "varnholt/view/StoreRules.h"
#include "varnholt/view/level/LoadSave.h"

namespace varnholt {
namespace {

std::shared_ptr<Room> liveRoom;

LevelButton::State savedState(int level) {
    // Finished is tested first, so a finished level shows its mark whether or not it also counts
    // as available.
    if (Save::isLevelFinished(level)) {
        return LevelButton::State::Finished;
    }
    return Save::isLevelAvailable(level) ? LevelButton::State::Available : LevelButton::State::Disabled;
}

} // namespace

LevelSelect::LevelSelect(Menu& menu, std::optional<int> page) : LevelPages(menu) {
    registerButton(_screen.backButton, actionRemoveMyView());
    registerButton(_screen.secretRoomButton, actionShowDiamonds(*this));
    registerButton(_screen.bonusButton, actionAddNewViewMenu<Bonus>());
    registerButton(_screen.moreGamesButton, actionAddNewViewMenu<MoreGames>());
    showButtonOfStore(_screen.bonusButton, _screen.moreGamesButton);

    setPage(page.value_or(Save::lastPlayedLevelPage()));
    syncArrows();
    // Has to follow setPage, which gives the buttons the levels that are looked up here.
    for (LevelButton& button : levelButtons()) {
        button.setState(savedState(button.level()));
    }
}

void LevelSelect::offerRoom(Menu& menu, int level) {
    if (!Save::getRoomReplayData(level)) {
        showRoom(menu, level);
        return;
    }
    // The replay is read again when the answer is given, so the popup holds no copy of it.
    const auto resume = [&menu, level] { showRoom(menu, level, {.save = Save::getRoomReplayData(level)}); };
    const auto startAfresh = [&menu, level] {
        // Without this, leaving the new start before the room stores anything would bring the same
        // question back.
        Save::eraseRoomReplay(level);
        showRoom(menu, level);
    };
    menu.viewMenu().emplaceChild<LoadSave>(menu, resume, startAfresh);
}

void LevelSelect::showRoom(Menu& menu, int level, RoomStart::Options options) {
    menu.viewOverlay().emplaceChild<RoomStart>(menu, level, std::move(options)).begin();
}

Room* LevelSelect::currentRoom() {
    return liveRoom.get();
}

void LevelSelect::setCurrentRoom(std::shared_ptr<Room> room) {
    if (liveRoom) {
        liveRoom->dispose();
    }
    liveRoom = std::move(room);
}

void LevelSelect::turnToPage(int page) {
    // Taken before setPage, after which the difference would be 0. The sign gives the direction:
    // with a width of 800, going from page 2 to 3 gives 800, and a button at home 100 slides to
    // -700, jumps to 900 and comes in from the right. Going back gives -800 and mirrors it.
    const double distance = Configuration::gameWidth * (page - this->page());
    setPage(page);
    setArrowsEnabled(false);
    for (std::size_t index = 0; index < levelButtons().size(); ++index) {
        LevelButton& button = levelButtons()[index];
        // Home comes from the marker, not from the button, whose own x may be anywhere along an
        // unfinished slide.
        const double home = _screen.levelButtonPositionCollection[index].x();
        // The arrows work again while a page is still sliding in, so a new turn can meet a slide
        // that is running.
        Transition::stop(button);
        Transition::to(button, Duration::levelButtonMove(), {.x = home - distance}, [this, &button, home, distance] {
            // The new look is put on between the two halves of the slide, when the button has
            // moved a full width away from home.
            button.setState(savedState(button.level()));
            setArrowsEnabled(true);
            syncArrows();
            button.setX(home + distance);
            Transition::to(button, Duration::levelButtonMove(), {.x = home});
        });
    }
}

void LevelSelect::onLevelButtonClick(int level) {
    // Not the button's own state: while a page slides out, that is still the state of the room it showed before.
    if (savedState(level) != LevelButton::State::Disabled) {
        offerRoom(menu(), level);
    }
}

void LevelSelect::setArrowsEnabled(bool enabled) {
    _screen.leftButton.setPointerEnabled(enabled);
    _screen.rightButton.setPointerEnabled(enabled);
}

} // namespace varnholt
