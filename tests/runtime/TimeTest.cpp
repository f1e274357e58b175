/*
 * Drives tweens, timers, animators and background work through the runtime's loop and checks in
 * what order their callbacks come and when they fall silent. Callbacks append one character each
 * to a shared string, so one comparison shows which of them ran, in what order and how often. Time
 * moves by `advance`, by a single `loop().turn`, or by `settle`, which the tests use to let
 * pending work end before they look at the result.
 */
#include "tests/support/TestRuntime.h"
#include "tests/support/WaitUntil.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace runtime {
namespace {

class Time : public support::TestRuntime {
protected:
    // The mark is copied but the fixture is held by pointer, so the callback may outlive the
    // statement that made it, though not the test.
    std::function<void()> note(char mark) {
        return [this, mark] { calls += mark; };
    }

    Sprite& sprite = stage().emplaceChild<Sprite>();
    std::string calls;
};

TEST_F(Time, ATweenOverwritesOnlyThoseOfTheSameProperties) {
    tweens().start(sprite, 1, {.x = 1024, .y = 1024}, {.onComplete = note('a')});
    tweens().start(sprite, 1, {.alpha = 0}, {.onComplete = note('b')});
    advance(0.5);
    // A duration of 0 sets x and reports at once. Sharing x with the first tween ends that one
    // whole: its y stays where half a second had brought it, 31/32 of the way or 1024 - 32 = 992,
    // and its 'a' never comes. The alpha tween shares nothing and runs on.
    tweens().start(sprite, 0, {.x = 5}, {.onComplete = note('c')});
    EXPECT_EQ(calls, "c");
    advance(0.5);
    EXPECT_EQ(calls, "cb");
    EXPECT_EQ(sprite.x(), 5);
    EXPECT_NEAR(sprite.y(), 1024 - 32, 1e-6);
    EXPECT_EQ(sprite.alpha(), 0);
    EXPECT_TRUE(sprite.visible());
}

TEST_F(Time, AReflectedTweenReturnsAndFinishJumpsToItsEnd) {
    tweens().start(sprite, 1, {.x = 100}, {Easing::Linear, 3, true, note('a')});
    advance(1.25);
    // The second leg is a quarter done on its way back: 100 - 25 = 75. The three repeats follow a
    // first run, so the last of four legs ends at 0.
    EXPECT_NEAR(sprite.x(), 75, 1e-6);
    tweens().finish(sprite);
    EXPECT_EQ(sprite.x(), 0);
    EXPECT_FALSE(tweens().isTweening(sprite));
    settle();
    EXPECT_EQ(calls, "a");
}

TEST_F(Time, ATweenEndsSilentlyWithItsTarget) {
    tweens().start(sprite, 1, {.x = 1}, {.onComplete = [&] {
                       sprite.removeFromParent();
                       sprite.setX(2);
                   }});
    tweens().start(sprite, 2, {.y = 1}, {.onComplete = note('a')});
    settle();
    EXPECT_EQ(calls, "");
    // Had the tween of y outlived the removed sprite, settling would have lasted until 2.
    EXPECT_NEAR(timers().now(), 1, 0.02);
}

TEST_F(Time, TimersFireInOrderAndEndWithTheirOwners) {
    Lifetime owner;
    timers().after(sprite, 0.2, note('b'));
    timers().after(sprite, 0.1, [&] {
        calls += 'a';
        timers().after(sprite, 0, note('c'));
    });
    timers().every(owner, 1, note('t'));
    // One turn fires both timers by due time, not by order of creation. The timer made during this
    // turn waits for the next, even with a delay of 0.
    loop().turn(0.5);
    EXPECT_EQ(calls, "ab");
    advance(1.5);
    EXPECT_EQ(calls, "abctt");
    // A single long turn fires a repeating timer once, not sixty times.
    loop().turn(60);
    EXPECT_EQ(calls, "abcttt");
    owner.renew();
    EXPECT_FALSE(loop().timeToNextTimer());
    advance(2);
    EXPECT_EQ(calls, "abcttt");
}

TEST_F(Time, AnAnimatorRunsOnlyWhileItsObjectShows) {
    sprite.emplaceChild<Sprite>().setAnimator([&](double) { calls += 'a'; });
    loop().turn(0);
    EXPECT_TRUE(loop().isAnimating());
    sprite.setVisible(false);
    loop().turn(0);
    EXPECT_FALSE(loop().isAnimating());
    EXPECT_EQ(calls, "a");
}

TEST_F(Time, ANewAnimatorReplacesTheOldOne) {
    auto& lamp = stage().emplaceChild<Sprite>();
    lamp.setAnimator([&](double) { calls += 'a'; });
    lamp.setAnimator([&](double) { calls += 'b'; });
    advance(0);
    EXPECT_EQ(calls, "b");
}

TEST_F(Time, BackgroundWorkReportsOnlyToALivingOwner) {
    Lifetime gone;
    const auto append = [&](char mark) { calls += mark; };
    background().run(
        sprite, [] { return 'a'; }, append);
    background().run(
        gone, [] { return 'b'; }, append);
    gone.renew();
    EXPECT_EQ(calls, "");
    settle();
    background().run(
        gone, [] { return 'c'; }, append);
    restartRuntime();
    EXPECT_EQ(calls, "a");
}

TEST_F(Time, OnlyAFewHeavyJobsRunAtOnceAndLightOnesPassThoseThatWait) {
    std::atomic<std::size_t> running = 0;
    std::atomic<std::size_t> most = 0;
    std::atomic<bool> released = false;
    const auto heavy = [&] {
        const std::size_t now = ++running;
        // A failed exchange reloads `seen`, so the loop ends once another job has stored a value
        // at least as high.
        for (std::size_t seen = most; seen < now && !most.compare_exchange_weak(seen, now);) {
        }
        // Until a light job, queued after every heavy one, has run.
        support::waitUntil([&] { return released.load(); });
        --running;
        return 'h';
    };
    const auto append = [&](char mark) { calls += mark; };
    for (std::size_t job = 0; job < 2 * Background::MOST_HEAVY; ++job) {
        background().run(sprite, heavy, append, Background::Priority::Soon, Background::Weight::Heavy);
    }
    std::size_t runningBesideLight = 0;
    background().run(
        sprite,
        [&] {
            // Once as many heavy jobs run as may, the others would have a while to start beside them.
            support::waitUntil([&] { return running >= Background::MOST_HEAVY; });
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            runningBesideLight = running;
            released = true;
            return 'l';
        },
        append);
    settle();
    EXPECT_EQ(most, Background::MOST_HEAVY);
    // The light job ran while the heavy ones queued before it still waited.
    EXPECT_EQ(runningBesideLight, Background::MOST_HEAVY);
    EXPECT_EQ(calls.size(), 2 * Background::MOST_HEAVY + 1);
}

TEST_F(Time, SharedWorkIsDoneOnceAndByTheTimeItsFinishReturns) {
    // Slow enough that workers are still at some of it when it is finished, while the rest has not begun.
    std::array<std::atomic<int>, 24> doings{};
    std::array<std::atomic<bool>, 24> isDone{};
    std::vector<SharedWork> works;
    for (std::size_t work = 0; work < doings.size(); ++work) {
        works.emplace_back(background(), sprite, [&, work] {
            ++doings.at(work);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            isDone.at(work) = true;
        });
    }
    // Some works are done by now, some under way and some untouched; `finish` has to cope with all
    // three.
    for (std::size_t work = 0; work < works.size(); ++work) {
        works[work].finish();
        EXPECT_TRUE(isDone.at(work)) << work;
    }
    settle();
    EXPECT_TRUE(std::ranges::all_of(doings, [](const auto& count) { return count == 1; }));
}

} // namespace
} // namespace runtime
