/*
 * Reads scenes written as short SVG snippets and checks what the exporter makes of them: the error
 * for a faulty source, the objects and collections of a sound one, and the C++ code generated from
 * it. Each test writes its scenes first and then reads the room as a package, from which the
 * documents, collections and code are derived. No picture is rendered here; where code needs a
 * picture's box, the test makes up the index itself.
 */
#include "tests/exporter/TestProject.h"
#include "tools/exporter/model/Code.h"
#include "tools/exporter/model/Collections.h"

namespace exporter {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Sources = TestProject;

TEST_F(Sources, AFaultNamesItsFileItsElementAndTheReason) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(<g id="key"/><g id="key"/>)", "key: duplicate id"},
        {R"(<g id="disc"/>)", "disc: duplicate id, also in kit.svg"},
        {R"(<g id="key"><use href="#ghost"/></g>)", "key: #ghost refers to nothing"},
        {R"svg(<g id="key"><path fill="url(#ghost)"/></g>)svg", "key: #ghost refers to nothing"},
        {R"(<g id="key"><use href="#disc" class="sofr"/></g>)", "key: the class sofr has no style"},
        {R"(<rect id="door_area" width="9" height="9"/>)", "door_area: there is no door"},
        {R"(<g id="key" data-asset="Room7Main_ghost"/>)", "key: no object draws Room7Main_ghost"},
        {R"(<g id="key" data-shard="yes"/>)", "key: data-shard means nothing"},
        {R"(<g id="lock" data-container="yes" data-on="s2"><g id="lock_s1"/></g>)", "lock: there is no lock_s2"},
        {R"(<g id="lock" data-container="yes"><g id="s1"/></g>)", "s1: the name should begin with lock_"},
        {R"(<g id="key"><use href="#disc" data-each="n:1..2" x="{9-n}"/></g>)", "key: the braces in \"{9-n}\""},
        {R"(<use href="#disc"/>)", "use: outside <defs>"},
        {R"(<g id="a" data-frame="0 0 9 9"><use href="#disc"/></g>
            <g id="b" data-frame="0 0 8 9" data-asset="Room7Main_a"/>)",
         "b: Room7Main_a needs a data-frame of the same size"},
        {"\n<g id=\"key\">", "line 2"},
        {R"(<g id="glow" data-echo="Room7Main"><use href="#disc"/></g>)", "glow: data-echo=\"Room7Main\" should name"},
        {R"(<g id="glow" data-echo="Room7Main.lamp"/>)", "glow: an echo is a bitmap"},
        {R"(<g id="glow" data-echo="Room7Main.glow" display="none"><use href="#disc"/></g>)",
         "glow: display means nothing on an echo"},
        {R"(<g id="glow" data-echo="!Room7Main.glow"><use href="#disc"/></g>)", "glow: Room7Main has no object glow"},
        {R"(<g id="glow" data-echo="Room7Wall.lamp"><use href="#disc"/></g>)", "glow: the room has no scene Room7Wall"},
    };
    // Each case overwrites the same scene, so no fault carries over to the next. A source that is
    // read without complaint fails too, since errorOf then gives "no error".
    for (const auto& [objects, message] : cases) {
        writeScene("Main", objects);
        EXPECT_THAT(errorOf([&] { project.readPackage(room); }), HasSubstr("Main.svg: " + message));
    }

    // The scene is emptied so that only the sound list can be at fault. This comes after the loop
    // because the list stays in the folder and would be read with the cases as well.
    writeScene("Main", "");
    writeFile(room / "Sounds.txt", "SceneStack.$.$ Common_Ghost\n");
    EXPECT_THAT(errorOf([&] { project.readPackage(room); }),
                HasSubstr("Sounds.txt: SceneStack.$.$: the sound Common_Ghost has no recipe"));
}

TEST_F(Sources, RepeatsKeepTheirOrderAndNumbersGiveCollections) {
    // The outer repeat gives k the values 10 and then 2, the inner one counts n down from 2 to 1.
    // State s1 is switched on and s2 is the solution, so in each lock s2 is off and correct.
    writeScene("Main", R"(
        <g data-each="k:10,2"><rect id="lock{k}_area" x="{k%4*90-5}" width="9" height="9"/>
          <g id="lock{k}" data-container="yes" data-on="s1" data-solution="s2"><g id="lock{k}_s{n}" data-each="n:2..1"/></g>
        </g>
        <g id="key1" data-container="yes"><g id="key1_s1"/></g><g id="key2"/>)");
    const auto document = project.readPackage(room).documents.front();

    std::vector<std::string> objects;
    for (const auto& object : document.objects) {
        objects.push_back(object.name + (object.visible ? "" : " off") + (object.correct ? " correct" : ""));
    }
    // Objects keep the order of the source, lock10 before lock2 and s2 before s1, as that is the
    // order in which they are drawn.
    EXPECT_THAT(objects,
                ElementsAre("lock10_area off", "lock10", "lock10_s2 off correct", "lock10_s1", "lock2_area off",
                            "lock2", "lock2_s2 off correct", "lock2_s1", "key1", "key1_s1", "key2"));
    // For k = 10 the formula gives 10 % 4 = 2, 2 * 90 = 180, 180 - 5 = 175.
    EXPECT_EQ(document.objects.front().frame, (Box{175, 0, 9, 9}));

    std::map<std::string, std::vector<std::string>> members;
    for (const auto& collection : collectionsOf(document)) {
        members[collection.name] = collection.members;
    }
    // Members go by number, unlike the objects: lock2 comes before lock10, though the source has
    // them the other way round and sorting as text would too.
    EXPECT_THAT(members["lockCollection"], ElementsAre("lock2", "lock10"));
    EXPECT_THAT(members["lock2_sCollection"], ElementsAre("lock2_s1", "lock2_s2"));
    // A collection of collections, one for the states of each lock, in the same order as the
    // locks.
    EXPECT_THAT(members["lockCollection_sCollection"], ElementsAre("lock2_sCollection", "lock10_sCollection"));
    // Has to ask with contains, since the brackets used above would add an empty entry for a
    // missing name.
    EXPECT_FALSE(members.contains("keyCollection_sCollection")) << "key2 has no states";
}

TEST_F(Sources, AnEchoIsDrawnInItsPlaceButIsNoObject) {
    writeScene("Main", R"(<g id="shelf" data-container="yes">
        <g id="shelf_glow" data-echo="Room7Lamp.lamp" data-alpha="1/2"><use href="#disc"/></g><g id="shelf_box"/></g>
        <g id="shadow" data-echo="!Room7Lamp.lamp"><use href="#spare"/></g>)");
    writeScene("Lamp", R"(<g id="lamp"><use href="#disc"/></g>)");
    const auto package = project.readPackage(room);
    // Main was written first but comes second, after Lamp. This refers into the package, which has
    // to stay alive as long as it is used.
    const auto& main = package.documents.at(1);
    std::vector<std::string> drawn;
    for (const auto* object : main.drawingOrder()) {
        drawn.push_back(object->name);
    }
    EXPECT_THAT(drawn, ElementsAre("shelf", "shelf_glow", "shelf_box", "shadow"));
    // Only the shelf and its box count; the two echoes appear in the drawing order alone.
    EXPECT_EQ(main.objects.size(), 2U);

    std::vector<std::string> assets;
    for (const auto& asset : project.assetsOf(room)) {
        assets.push_back(asset.id);
    }
    // An echo still needs a picture of its own, although it is no object.
    EXPECT_THAT(assets, testing::IsSupersetOf({"Room7Main_shelf_glow", "Room7Main_shadow"}));

    const auto code = generateCode(package, {}, "Room7.h");
    // The echo becomes a private member, so code outside the class can't reach it, and the header
    // returns to public for what follows.
    EXPECT_THAT(code.header, HasSubstr("private:\n    Echo& shelf_glow;\npublic:\n"));
    // The alpha of 1/2 is written out as 0.5. The exclamation mark doesn't stay in the lamp's name
    // but becomes the last argument: true shows the echo while the lamp is on, false while it is
    // off.
    EXPECT_THAT(code.source,
                AllOf(HasSubstr(R"(shelf_glow(ExporterSupport::addEcho(*this, shelf, {.name = "shelf_glow")"),
                      HasSubstr(R"(.alpha = 0.5, .visible = true, .interactive = false, .correct = false}, )"
                                R"("Room7Main_shelf_glow", "Room7Lamp.lamp", true))"),
                      HasSubstr(R"("Room7Main_shadow", "Room7Lamp.lamp", false))")));
}

TEST_F(Sources, CodePlacesChildrenFromTheirContainerAndEscapesKeywords) {
    writeScene("Main", R"(<g id="register" data-container="yes" data-pivot="100 10">
        <g id="register_dial" data-pivot="center"><use href="#disc"/></g></g>)");
    // Stands in for an export: the box is all that the code needs to know of the dial's picture.
    const Index index{{{"Room7Main_register_dial", {.box = {130, 40, 20, 30}}}}};
    const auto code = generateCode(project.readPackage(room), index, "Room7.h");
    // register is a C++ keyword, so the member gets an underscore, while the name given to the
    // object at run time stays as it is.
    EXPECT_THAT(code.header, HasSubstr("InteractiveSprite& register_;"));
    // The child's position is its box's corner measured from the container's pivot: 130 - 100 = 30
    // and 40 - 10 = 30. Its own pivot is the middle of the box, half of 20 by 30.
    EXPECT_THAT(code.source, AllOf(HasSubstr(R"(.name = "register", .position = {100, 10})"),
                                   HasSubstr(".position = {30, 30}, .pivot = {10, 15}")));
}

} // namespace
} // namespace exporter
