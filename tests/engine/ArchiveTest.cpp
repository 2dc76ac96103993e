#include "board/level/LevelSO.h"
#include "core/config/HybridConfig.h"
#include "core/player/HybridData.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {
TEST(Json, RecordsHaveNumbersForEnumerationsExceptAsKeysAndContentHasNames) {
  HybridData wallet;
  wallet.DictResource = {{ResourceType::Gold, 7}};
  EXPECT_EQ(ToJson(wallet), R"({"DictResource":{"Gold":7},"timeRefillLeft":0,"timeUnlimitedLive":0})");
  EXPECT_EQ(ToJson(PairColors{Colors::Red, 2}), R"({"color":5,"quantity":2})");
  EXPECT_EQ(ToJson(PairColors{Colors::Red, 2}, JsonStyle::Content), R"({"color":"Red","quantity":2})");
  EXPECT_EQ(FromJson<PairColors>(R"({"color":5,"fromALaterVersion":1})").color, Colors::Red);
}

TEST(Json, BadContentNamesItsField) {
  const std::pair<std::string, const char*> cases[] = {
      {"{", "malformed JSON"},
      {std::string(100000, '['), "nested too deeply"},
      {R"({"lifeConfig": {"timeRefill": 0}})", "lifeConfig.timeRefill must be at least 1"},
      {R"({"lifeConfig": {"maxLife": "5"}})", "lifeConfig.maxLife must be a whole number"},
      {R"({"lifeConfig": {"maxLife": 5000000000}})", "lifeConfig.maxLife is out of range"},
      {R"({"lifeConfig": {"maxLives": 5}})", "lifeConfig.maxLives is not a known field"},
      {R"({"listTabConfig": [{"type": "Shed"}]})", "listTabConfig[0].type has the unknown value \"Shed\""},
      {R"({"listTabConfig": [{"type": "Shop"}]})", "listTabConfig[0].skeletonData is missing"},
  };
  for (const auto& [text, problem] : cases)
    EXPECT_THAT([&] { FromJson<HybridConfig>(text, JsonStyle::Content); },
                testing::ThrowsMessage<JsonError>(HasSubstr(problem)));
}
}  // namespace
}  // namespace Vorn
