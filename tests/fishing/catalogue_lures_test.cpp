// The catalogue's lures against the models that move them: every lure number has a body and a
// bite row, each name fits, and what its name and category say agrees with its row: surface
// lures float without a lip, crankbaits have one, only the live baits are live bait, and only
// lures whose bite row never snags are called weedless.
#include <gtest/gtest.h>

#include <string>

#include "datagen/catalogue.h"
#include "fishing/bite_tables.h"
#include "fishing/lure_table.h"

namespace {

TEST(CatalogueLures, EveryLureAgreesWithItsRowOfTheModels) {
  int lures = 0;
  for (int number = 1; number <= CATALOGUE_LURES; ++number) {
    const CATALOGUE_LURE& lure = g_catalogue_lures[number - 1];
    SCOPED_TRACE(number);
    const LURE_ROW& row = g_lure_table[number - 1];
    if (lure.name == nullptr) {
      EXPECT_EQ(row.mass, 0.0f);  // only the rows without a body are left out
      continue;
    }
    ++lures;
    const std::string name = lure.name, text = lure.text;
    EXPECT_GT(row.mass, 0.0f);
    EXPECT_LE(name.size(), 31u);
    EXPECT_LT(name.size() + text.size() + 1, 4096u);
    const bool floats = row.density<1000.0f, lipped = row.lip_cos> 0.0f;
    switch (lure.category) {
      case 0: EXPECT_TRUE(lipped); break;
      case 2: EXPECT_TRUE(floats && !lipped); break;
      case 3: EXPECT_TRUE(!floats && !lipped); break;
      case 5: EXPECT_GE(g_lure_thresholds[number - 1].slow, 0.8f); break;  // spinners want speed
      case 7: EXPECT_GE(number, 35); break;
      default: EXPECT_FALSE(floats); break;
    }
    if (number >= 35) {
      EXPECT_EQ(lure.category, 7);
    }
    const bool weedless = name.find("Weedless") != std::string::npos || text.find("weedless") != std::string::npos;
    const bool never_snags = g_bite_lures[number - 1][BITE_KIND_SNAG] == 0.0f;
    if (weedless) {
      EXPECT_TRUE(never_snags);
    }
    if (never_snags && number < 35) {
      EXPECT_TRUE(weedless);
    }
    const bool says_floats = text.find("neither floats") == std::string::npos &&
                             (text.find("float") != std::string::npos || text.find("floater") != std::string::npos);
    if (row.density == 1000.0f) {
      EXPECT_NE(text.find("neither floats nor sinks"), std::string::npos) << text;
    } else {
      EXPECT_EQ(says_floats, floats) << text;
    }
  }
  EXPECT_EQ(lures, 36);
}

}  // namespace
