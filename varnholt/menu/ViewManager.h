#pragma once

#include "runtime/display/Sprite.h"
#include "varnholt/escapes/Scripting.h"
#include "varnholt/menu/Menu.h"

#include <memory>
#include <string>
#include <vector>

namespace varnholt {

enum class ButtonAnimation { None, Default };

/// The base of every screen controller: how views enter and leave the layers, and how buttons answer the pointer.
class ViewManager {
public:
    ViewManager(const ViewManager&) = delete;
    ViewManager& operator=(const ViewManager&) = delete;

    runtime::Sprite& view() const { return _view; }
    Menu& menu() const { return _menu; }

    void removeAllViews() const { _menu.removeAllViews(); }
    /// Builds a screen from the menu root and `args`, and puts it on top of the menu layer.
    template <typename Controller, typename... Args>
    Controller& addNewViewMenu(Args&&... args) const {
        return _menu.viewMenu().emplaceChild<Controller>(_menu, std::forward<Args>(args)...);
    }
    /// Every run builds a fresh screen.
    template <typename Controller, typename... Args>
    [[nodiscard]] Action actionAddNewViewMenu(Args... args) const {
        return [this, args...] { addNewViewMenu<Controller>(args...); };
    }
    [[nodiscard]] static Action actionMultiple(std::vector<Action> actions);

protected:
    ViewManager(Menu& menu, runtime::Sprite& view) : _menu(menu), _view(view) {}
    ~ViewManager() = default;

    /// Closes the screen. During a tap on one of its buttons it lives on until the tap has been handled.
    void removeMyView() const { _view.removeFromParent(); }
    [[nodiscard]] Action actionRemoveMyView() const;
    [[nodiscard]] static Action actionOpenLink(std::string url);

    /// A release over the button plays the click and runs `onClick`, for as long as this screen lives.
    void registerButton(runtime::DisplayObject& button, Action onClick = {},
                        ButtonAnimation animation = ButtonAnimation::Default) const;
    /// A button that never lights up.
    void registerArea(runtime::DisplayObject& area, Action onClick = {}) const;
    /// Shows the guide, saying the text of the key, in front of the rest of the screen.
    void addGuideLine(const std::string& key) const;
    /// Keeps every tap from what lies beneath the screen, also where it has no picture.
    void addBackstop() const;

private:
    Menu& _menu;
    runtime::Sprite& _view;
};

/// A screen of the menu layer. The controller is itself the view: a container, named like the generated document that
/// it holds, so that neither can outlive the other.
template <typename Document>
class Screen : public runtime::Sprite, public ViewManager {
public:
    Document& screen() const { return _screen; }

protected:
    explicit Screen(Menu& menu) : ViewManager(menu, *this), _screen(emplaceChild<Document>(menu.menuPackage())) {
        setName(_screen.name());
        addBackstop();
    }

    Document& _screen;
};

} // namespace varnholt
