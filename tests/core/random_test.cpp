/*
 * Checks the two random sources: SeededRandom's repeatable draws in [0, 1) and its below(n) range,
 * and ScriptedRandom, which replays fixed draws and then throws.
 */
#include <gtest/gtest.h>

#include "core/random.h"

namespace vantrel {
namespace {

TEST(Random, SeededIsRepeatableAndInRange)
{
    SeededRandom a(7);
    SeededRandom b(7);
    SeededRandom c(8);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.next();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        EXPECT_EQ(x, b.next());
        // Seed 8 only has to differ from seed 7 somewhere in the 1000 draws, not at every draw.
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
}

TEST(Random, BelowStaysInsideItsRange)
{
    SeededRandom r(1);
    int seen[5] = {};
    for (int i = 0; i < 5000; ++i) {
        const int k = r.below(5);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 5);
        ++seen[k];
    }
    for (int k = 0; k < 5; ++k)
        EXPECT_GT(seen[k], 800);
}

TEST(Random, ScriptedGivesItsDrawsThenFailsLoudly)
{
    ScriptedRandom r({0.5, 0.99, 0.0});
    EXPECT_EQ(r.next(), 0.5);
    // A draw of 0.99 gives 9 out of 10 and 0.0 gives 0, which fits taking the whole part of draw
    // times n.
    EXPECT_EQ(r.below(10), 9);
    EXPECT_EQ(r.below(10), 0);
    // Draws taken through below() count as used too.
    EXPECT_EQ(r.used(), 3u);
    EXPECT_THROW(r.next(), std::out_of_range);
}

}  // namespace
}  // namespace vantrel
