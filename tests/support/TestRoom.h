#pragma once

#include "tests/support/TestRuntime.h"
#include "varnholt/core/Configuration.h"
#include "varnholt/escapes/Inventory.h"
#include "varnholt/escapes/Room.h"
#include "varnholt/escapes/SceneStack.h"
#include "varnholt/export/ExporterSupport.h"
#include "varnholt/language/Language.h"
#include "varnholt/util/Quad.h"

#include <gmock/gmock.h>

#include <utility>

namespace support {

/// A document that a test fills by hand. Its objects are squares of SIZE units.
class TestScene : public varnholt::IDocument {
public:
    using Object = varnholt::ExporterSupport::Object;
    static constexpr double SIZE = 50;

    explicit TestScene(varnholt::PackagePtr package = nullptr, std::string name = "Scene")
        : IDocument(std::move(name), std::move(package)) {}

    /// Takes taps.
    varnholt::InteractiveSprite& button(std::string_view name, runtime::Point position = {}, bool visible = true) {
        return add({.name = name, .position = position, .visible = visible, .interactive = true});
    }
    varnholt::InteractiveSprite& add(const Object& object, runtime::Sprite* container = nullptr) {
        return varnholt::ExporterSupport::addQuad(*this, container ? *container : *this, object, SIZE, SIZE);
    }
    varnholt::InteractiveSprite& dummy(std::string_view name, bool mouseChildren = false) {
        return varnholt::ExporterSupport::addDummy(*this, *this, {.name = name}, mouseChildren);
    }
    /// Of `object`, "Document.object"; a white square, since there is no package to draw it.
    varnholt::Echo& echo(const Object& echo, std::string object, bool whileOn, runtime::Sprite* container = nullptr) {
        auto& added = varnholt::ExporterSupport::addEcho(*this, container ? *container : *this, echo, "",
                                                         std::move(object), whileOn);
        added.emplaceChild<varnholt::Quad>(SIZE, SIZE, 0xFFFFFF);
        return added;
    }
    /// <stem>0, <stem>1 and so on, side by side.
    varnholt::Sprites buttons(const std::string& stem, int count) {
        varnholt::Sprites row;
        for (int index = 0; index < count; ++index) {
            row.add(button(stem + std::to_string(index), {index * SIZE, 0}));
        }
        return row;
    }
};

/// A fixture with a room on the stage: it has a guide and the empty scenes "Items" and "Main", and shows "Main".
class TestRoom : public TestRuntime {
protected:
    using Messages = std::vector<std::string>;
    using Bytes = std::vector<std::uint8_t>;

    TestRoom() { newRoom(); }
    ~TestRoom() override {
        varnholt::Configuration::reset();
        varnholt::Language::reset();
    }

    /// Replaces the room by a fresh one, as on coming back to it.
    void newRoom(int seed = 1) {
        if (room) {
            room->removeFromParent();
        }
        room = std::make_shared<varnholt::Room>(nullptr, seed, true);
        items = &addScene("Items");
        main = &addScene("Main");
        room->startRoom(*main);
        // There is no skin to move the column off the scene.
        for (const char* part : {"#inventory", "LevelNumberView"}) {
            room->childByName(part)->setX(varnholt::Configuration::sceneWidth);
        }
        runtime::stage().addChild(room);

        messages.clear();
        changes = 0;
        room->gameplayChange.connect(
            [this](const varnholt::GameplayEvent& event) { messages.push_back(event.message); });
        room->roomChanged.connect([this] { ++changes; });
    }

    TestScene& addScene(std::string name) {
        auto& scene = room->createScene<TestScene>();
        scene.setName(std::move(name));
        return scene;
    }

    using TestRuntime::tap;
    /// Reaches the object wherever it is and whether or not it takes taps, as a replay does.
    static void tap(runtime::DisplayObject& object) { object.dispatch(runtime::PointerAction::Release); }
    /// A finger on the middle of the object, which reaches whatever takes taps there.
    void touch(const runtime::DisplayObject& object) { tap(object.localToGlobal(object.localBounds().center())); }

    /// A new item, already in the inventory.
    varnholt::InteractiveSprite& heldItem(std::string_view name) {
        auto& item = items->button(name);
        room->inventory().addItem(item);
        return item;
    }

    /// The messages since the last call.
    Messages takeMessages() { return std::exchange(messages, {}); }

    std::shared_ptr<varnholt::Room> room;
    TestScene* items = nullptr;
    TestScene* main = nullptr;
    Messages messages;
    /// How often the room has emitted roomChanged.
    int changes = 0;
};

} // namespace support
