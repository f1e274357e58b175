#pragma once

#include "varnholt/menu/ViewManager.h"
#include "varnholt/save/Levels.h"
#include "varnholt/view/level/LevelButton.h"

namespace varnholt {

/// A screen that shows the rooms a page at a time: a level button on each of the document's position markers, named
/// "levelButton1" and so on, between its two arrows.
template <typename Document>
class LevelPages : public Screen<Document> {
protected:
    explicit LevelPages(Menu& menu) : Screen<Document>(menu) {
        this->registerButton(this->_screen.leftButton, [this] { turnToPage(_page - 1); });
        this->registerButton(this->_screen.rightButton, [this] { turnToPage(_page + 1); });
        for (const InteractiveSprite& marker : this->_screen.levelButtonPositionCollection) {
            auto& button = this->_screen.template emplaceChild<LevelButton>(menu.menuPackage());
            _levelButtons.add(button);
            button.setName("levelButton" + std::to_string(_levelButtons.size()));
            button.setPosition(marker.position());
            this->registerButton(button, [this, &button] { onLevelButtonClick(button.level()); });
        }
    }

    /// An arrow was tapped.
    virtual void turnToPage(int page) = 0;
    virtual void onLevelButtonClick(int level) = 0;

    /// In the order of the markers.
    const RefList<LevelButton>& levelButtons() const { return _levelButtons; }
    /// Counted from 1.
    int page() const { return _page; }
    /// Gives the buttons the levels of that page, and leaves their states and the arrows as they are.
    void setPage(int page) {
        _page = page;
        int level = (page - 1) * Levels::levelsPerPage();
        for (LevelButton& button : _levelButtons) {
            button.setLevel(++level);
        }
    }
    void syncArrows() {
        this->_screen.leftButton.setVisible(_page > 1);
        this->_screen.rightButton.setVisible(_page < Levels::maximumPages());
    }

private:
    RefList<LevelButton> _levelButtons;
    int _page = 1;
};

} // namespace varnholt
