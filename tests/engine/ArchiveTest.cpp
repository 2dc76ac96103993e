/*
 * Records are turned into JSON and back in three ways that differ in strictness. The default style
 * writes enumerations as numbers and ignores unknown members; the content style uses names and
 * throws a JsonError with the path of the bad field. Stored records are read leniently: what can't
 * be used is dropped or keeps its default, and a note about it goes into a Skipped list.
 */
#include "board/level/LevelSO.h"
#include "core/config/HybridConfig.h"
#include "core/player/HybridData.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {
TEST(Json, RecordsHaveNumbersForEnumerationsExceptAsKeysAndContentHasNames) {
  HybridData wallet;
  wallet.DictResource = {{ResourceType::Gold, 7}};
  // A map key stays a name even in the numeric style, so Gold is written as text while Red as a
  // value becomes 5.
  EXPECT_EQ(ToJson(wallet), R"({"DictResource":{"Gold":7},"timeRefillLeft":0,"timeUnlimitedLive":0})");
  EXPECT_EQ(ToJson(PairColors{Colors::Red, 2}), R"({"color":5,"quantity":2})");
  EXPECT_EQ(ToJson(PairColors{Colors::Red, 2}, JsonStyle::Content), R"({"color":"Red","quantity":2})");
  EXPECT_EQ(FromJson<PairColors>(R"({"color":5,"fromALaterVersion":1})").color, Colors::Red);
}

TEST(Json, BadContentNamesItsField) {
  // The 100000 brackets must end in an ordinary error, not in a stack overflow, and 5000000000
  // doesn't fit a 32-bit integer.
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

TEST(Json, AStoredRecordKeepsAllThatThisBuildKnowsAndListsWhatItSkips) {
  using Notes = std::vector<std::string>;
  // Each case holds the stored text, the record written out again, and the notes in order. Known
  // members are noted before unknown ones, whatever their order in the text. An unknown key such
  // as Diamond vanishes, but a known key with a bad value stays with 0, and neither "4" nor 1.5 is
  // converted to a whole number.
  const std::tuple<std::string, std::string, Notes> cases[] = {
      {R"({"DictResource": {"Gold": 7, "Diamond": 3}, "timeRefillLeft": 4})",
       R"({"DictResource":{"Gold":7},"timeRefillLeft":4,"timeUnlimitedLive":0})",
       {"DictResource.Diamond is not a key that this build knows, and is skipped"}},
      {R"({"fromALaterVersion": {"a": 1}, "timeRefillLeft": "4", "timeUnlimitedLive": 9})",
       R"({"DictResource":{},"timeRefillLeft":0,"timeUnlimitedLive":9})",
       {"timeRefillLeft must be a whole number; it keeps its default",
        "fromALaterVersion is not a member that this build knows, and is skipped"}},
      {R"({"DictResource": {"Gold": 5000000000, "Hammer": 2}, "timeRefillLeft": 1.5})",
       R"({"DictResource":{"Gold":0,"Hammer":2},"timeRefillLeft":0,"timeUnlimitedLive":0})",
       {"DictResource.Gold is out of range; it keeps its default",
        "timeRefillLeft must be a whole number; it keeps its default"}},
      {R"({"DictResource": [1], "timeRefillLeft": 3})",
       R"({"DictResource":{},"timeRefillLeft":3,"timeUnlimitedLive":0})",
       {"DictResource must be an object; it keeps its default"}},
  };
  for (const auto& [stored, kept, notes] : cases) {
    Skipped skipped;
    EXPECT_EQ(ToJson(FromStoredJson<HybridData>(stored, skipped)), kept) << stored;
    EXPECT_EQ(skipped, notes) << stored;
  }

  Skipped skipped;
  const auto pairs =
      FromStoredJson<std::vector<PairColors>>(R"([{"color": 99, "quantity": 2}, 7, {"color": 5}])", skipped);
  // An object with a bad member stays in the list with that member at its default, whereas an
  // element of the wrong kind is left out.
  EXPECT_EQ(ToJson(pairs), R"([{"color":0,"quantity":2},{"color":5,"quantity":0}])");
  EXPECT_THAT(skipped, ElementsAre(HasSubstr("[0].color has the unknown value"),
                                   "[1] must be an object; the element is skipped"));
  EXPECT_THAT(FromStoredJson<std::vector<Colors>>("[5, 99, \"Red\"]", skipped), ElementsAre(Colors::Red, Colors::Red));
  // The two notes of the previous call are gone, so each read starts the list afresh. A plain
  // value has no default to fall back on, so 99 is dropped.
  EXPECT_THAT(skipped, ElementsAre(HasSubstr("[1] has the unknown value")));

  // When the root itself isn't a JSON object there is nothing to keep, so even the lenient reader
  // throws.
  for (const char* unreadable : {"garbled", "", "[1]"})
    EXPECT_THROW(FromStoredJson<HybridData>(unreadable, skipped), JsonError) << unreadable;
}
}  // namespace
}  // namespace Vorn
