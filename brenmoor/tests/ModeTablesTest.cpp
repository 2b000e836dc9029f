/*
 * Checks two tables indexed by screen mode, the modes in which Escape quits and the keys listed
 * for each mode, against expectations written out here. Both tests walk the modes below kNbModes,
 * so a change to either table may need its counterpart changed below.
 */
#include "ModeTables.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

TEST(ModeTables, EscapeQuitsInTheFrontEndsMenusOnly) {
    const int quitte[] = {1, 2, 3, 4, 5, 6, 7, 9, 15, 16, 19, 20, 21};
    // A listed mode counts 1 and an unlisted one 0; a mode repeated in quitte would count 2 and
    // read as unlisted.
    for (int m = 0; m < kNbModes; m++)
        EXPECT_EQ(kEchapQuitte[m], std::count(std::begin(quitte), std::end(quitte), m) == 1) << m;
}

TEST(ModeTables, KeysThatHoldEachScreensLatch) {
    auto tient = [](int mode, int key) {
        const std::vector<int>& k = touchesDuMode(mode);
        return std::find(k.begin(), k.end(), key) != k.end();
    };
    for (int m = 0; m < kNbModes; m++)
        EXPECT_TRUE(tient(m, SDLK_RETURN)) << m;
    const struct {
        int mode, key;
        bool tient;
    } cases[] = {
        {2, SDLK_DOWN, false}, {4, SDLK_LEFT, true},   {6, SDLK_RIGHT, true},
        {7, SDLK_LEFT, false}, {7, SDLK_DOWN, true},   {13, SDLK_UP, false},
        {13, SDLK_RIGHT, true}, {17, SDLK_RIGHT, true}, {17, SDLK_LEFT, false},
        {18, SDLK_LEFT, true}, {18, SDLK_RIGHT, false}, {22, SDLK_KP9, true},
        {22, SDLK_5, true},    {22, SDLK_0, false},     {22, SDLK_UP, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tient(c.mode, c.key), c.tient) << c.mode << " " << c.key;
}
