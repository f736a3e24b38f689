// The draws of one strike test in their places: the bite model's eleven (in its test order),
// then the fish's class, its size in the class, the spare draw and the 10 lb line's refusal,
// then the hooked fish's target; a scripted value at each place shows where it went.
#include <gtest/gtest.h>

#include <vector>

#include "fishing/bite_model.h"
#include "fishing/fish_size.h"
#include "fishing/fishing_fixture.h"
#include "fishing/hooked_object.h"

namespace {

class DrawOrderTest : public FISHING_TEST {};

TEST_F(DrawOrderTest, AWalleyeStrikeTakesSixteenDrawsInItsOrder) {
  BITE_MODEL model;
  for (float& a : model.activity) a = 1e-6f;
  model.activity[3] = 1.0f;  // walleye, the ninth kind tested
  std::vector<int> draws(11, 32767);
  draws[8] = 0;                            // 9: walleye's draw, the least
  draws.push_back(ScaledDraw(50, 100));    // 12: the class (50: class 2)
  draws.push_back(ScaledDraw(300, 1050));  // 13: 3 ounces into the class's 10.5
  draws.push_back(ScaledDraw(1, 2));       // 14: the spare draw
  draws.push_back(ScaledDraw(3, 16));      // 15: the 10 lb line holds (not 1 of 16)
  draws.push_back(47);                     // 16: the target, 47 mod 40 - 20 = -13
  SCRIPTED_RANDOM::Script(draws, 32767);

  int32_t junk = 0;
  int32_t species = TakeBite(&model, 0, 0, 3.0f, 1.0f, 2, 10.0f, 5, 3.0f, &junk);
  ASSERT_EQ(species, 4);
  EXPECT_EQ(SCRIPTED_RANDOM::DrawsTaken(), 11);
  float kg = 0, m = 0;
  int32_t spare = 0, middle = 0, category = 0;
  ASSERT_EQ(DrawCatchSize(1, 0.5f, 1.0f, 3.0f, &species, &kg, &m, &spare, &middle, 2, 2, 44.492f, &category), 1);
  EXPECT_EQ(SCRIPTED_RANDOM::DrawsTaken(), 15);
  EXPECT_NEAR(kg * 35.2f, 16.0f + 3.0f, 0.011f);  // class 2 runs from 16 oz
  EXPECT_EQ(spare, 1);
  EXPECT_EQ(category, 0);  // below class 3: small
  HOOKED_OBJECT fish(species, kg, m, spare, middle, 1.9f, 44.492f, nullptr, {0, 1, 8}, {2, 2, 2}, category, junk);
  EXPECT_EQ(SCRIPTED_RANDOM::DrawsTaken(), 16);
  EXPECT_EQ(g_fishing.fight.target.x, -13.0f);
  EXPECT_EQ(g_fishing.fight.species, 3);
}

}  // namespace
