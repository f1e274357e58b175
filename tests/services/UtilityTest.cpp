/*
 * Pins down the random generator and the shuffle by exact values, and the transitions by moving
 * the test clock and looking at the object and the number of callbacks. Transition::enabled and
 * the Configuration switches are global, so the Transitions fixture restores them after each test.
 */
#include "varnholt/util/Utility.h"

#include "tests/support/TestRuntime.h"
#include "varnholt/util/Duration.h"
#include "varnholt/util/Quad.h"
#include "varnholt/util/Xorshift.h"

#include <gmock/gmock.h>

namespace varnholt {
namespace {

using testing::ElementsAre;

TEST(Xorshift, GivesTheValuesThatStoredReplaysDependOn) {
    // Construction already makes the first draw, so lastInteger() is valid before any generate
    // call.
    Xorshift generator(1);
    EXPECT_EQ(generator.lastInteger(), 392437981U);
    for (const std::uint32_t value : {798386857U, 1591161725U, 323642143U, 622775139U, 1178676811U}) {
        EXPECT_EQ(generator.generateInteger(), value);
    }

    Xorshift unseeded;
    EXPECT_EQ(unseeded.lastPercent(), 0.002);
    for (const double percent : {0.48, 0.3764, 0.4182}) {
        EXPECT_EQ(unseeded.generatePercent(), percent);
    }

    // Seeds count modulo 2^32: 4294967297 is 2^32 + 1 and acts as 1, and -1 acts as 4294967295.
    EXPECT_EQ(Xorshift(4294967297).lastInteger(), 392437981U);
    EXPECT_EQ(Xorshift(-1).lastInteger(), Xorshift(4294967295).lastInteger());
}

TEST(Shuffle, DrawsOnceForEachElement) {
    Xorshift generator(1);
    const auto draw = [&] { return generator.generatePercent(); };
    EXPECT_TRUE(Utility::shuffle(std::vector<char>{}, draw).empty());
    EXPECT_THAT(Utility::shuffle(std::vector{'a', 'b', 'c', 'd', 'e'}, draw), ElementsAre('d', 'b', 'c', 'e', 'a'));
    // The fifth value after construction with seed 1, as listed in the test above: five elements
    // took five draws, the empty list none.
    EXPECT_EQ(generator.lastInteger(), 1178676811U);
}

using OpenLink = support::TestRuntime;

TEST_F(OpenLink, LogsARefusalButNotAnEmptyLink) {
    Utility::openLink("");
    EXPECT_TRUE(log.lines.empty());
    Utility::openLink("https://example.org");
    EXPECT_TRUE(log.contains("Error occurred! Utility::openLink"));
}

class Transitions : public support::TestRuntime {
protected:
    ~Transitions() override {
        Transition::enabled = true;
        Configuration::reset();
    }

    std::shared_ptr<Quad> object = std::make_shared<Quad>(10, 10, 0);
    int calls = 0;
    Transition::Callback count = [this] { ++calls; };
};

TEST_F(Transitions, EachTierHasItsOwnSwitchAndTheGlobalOneRulesThemAll) {
    const auto tiers = [] {
        return std::vector{Duration::sceneFade(), Duration::itemPickup(), Duration::spriteFade()};
    };
    EXPECT_THAT(tiers(), ElementsAre(0, 0.5, 0.5));
    Configuration::expensiveAnimation = true;
    Transition::enabled = false;
    EXPECT_THAT(tiers(), ElementsAre(0, 0, 0));
    Transition::enabled = true;
    Configuration::lowCostAnimation = false;
    // The expensive switch gives scene fades their 2 seconds, the low-cost one now takes away item
    // pickups alone, and sprite fades depend on neither.
    EXPECT_THAT(tiers(), ElementsAre(2, 0, 0.5));
}

TEST_F(Transitions, WithoutADurationAllIsOverWithinTheCall) {
    Transition::to(*object, 0, {.x = 5}, count);
    Transition::blink(*object, 0, {.x = 9}, 1, count);
    Transition::delay(*object, 0, count);
    EXPECT_EQ(calls, 3);
    // The blink to 9 has left no trace.
    EXPECT_EQ(object->x(), 5);
}

TEST_F(Transitions, ABlinkEndsWhereItStarted) {
    object->setAlpha(0);
    Transition::blink(*object, 0.5, {.alpha = 1}, 2, count);
    // Each blink takes 0.5 seconds there and 0.5 back, so 1.5 is the peak of the second and 2 the
    // end.
    advance(1.5);
    EXPECT_NEAR(object->alpha(), 1, 0.05);
    EXPECT_EQ(calls, 0);
    advance(0.6);
    EXPECT_EQ(object->alpha(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(Transitions, StopCompletesATweenAndApplyCutsItOff) {
    Transition::to(*object, 1, {.x = 10}, count);
    Transition::stop(*object);
    EXPECT_EQ(object->x(), 10);

    Transition::to(*object, 1, {.x = 20}, count);
    Transition::apply(*object, {.x = 3});
    // Gives the tween to 20 time to move the object or call back, had it survived.
    settle();
    EXPECT_EQ(object->x(), 3);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace varnholt
