/*
 * Plays the first room up to its machine and checks that a speech of a single line there does not
 * block the way back to the main scene.
 */
#include "runtime/storage/Files.h"
#include "tests/screens/GameTest.h"
#include "varnholt/language/Language.h"

namespace {

using Tutorial = GameTest;

TEST_F(Tutorial, ASpeechOfOneLineAtTheMachineLeavesTheWayBackOpen) {
    start();
    const std::string english = runtime::readTextFile(sourceData() / "Text/English.yaml").value_or("");
    // A later entry replaces an earlier one with the same key, so the appended line wins over any
    // in the file.
    varnholt::Language::shared().addLanguage("English", english + "\nqzNoCode: One line");

    play("level 1; talk; tap Room1Main.door; talk; back;"
         "tap Room1Main.wall; tap Room1Wall.key; tap Room1Items.key; tap Room1Wall.openCabinet;"
         "tap Room1Wall.pliers1; tap Room1Wall.pliers2; tap Room1Items.pliers1; tap Room1Items.pliers2; talk; back;"
         "tap Room1Main.door; tap Room1Items.pliers; tap Room1Door.cutWires; talk; back");
    play("tap Room1Main.machine; expect scene Room1Machine; back; expect scene Room1Main");
}

} // namespace
