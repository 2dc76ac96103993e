/*
 * Checks how spreadsheet text is parsed, downloaded, cached and turned into typed configuration
 * rows. The parser tests work on plain strings and need no running game. The network tests boot
 * first, point requests at a loopback server and then wait until a callback has filled a local
 * variable.
 */
#include <BuildSettings.h>

#include "core/events/ModuleController.h"
#include "core/player/ResourceType.h"
#include "services/analytics/AdjustAnalyticEventConfig.h"
#include "services/sheets/GoogleSheetUtility.h"
#include "services/sheets/GoogleSheetsManager.h"
#include "support/fixtures/ServicesTest.h"

namespace Vorn {
namespace {
namespace Manager = GoogleSheetsManager;
using Rows = GoogleSheetToCSV::Rows;

class Sheets : public ServicesTest {
 protected:
  static inline const std::string Link = "https://sheets.test/spreadsheets/d/doc/edit#gid=7";

  // Turns the callback into a return value. The optional tells "no answer yet" from an empty
  // sheet, which is what a failed download delivers.
  Manager::Sheet Load(const std::string& id, const std::string& gid, bool useCache) {
    std::optional<Manager::Sheet> loaded;
    Manager::LoadSheet(id, gid, [&](const auto& sheet) { loaded = sheet; }, useCache);
    WaitForNetwork([&] { return loaded.has_value(); });
    return *loaded;
  }
};

// The defaults are picked to be told apart from parsed values: a goldReward of -1 would mean that
// the parser never touched the field.
struct Step {
  int goldReward = -1;
  bool isChest = true;
  ResourceType kind = ResourceType::Item1;
  std::vector<float> odds;

  // Only goldReward is archived. CalculateChange below finds no change between two steps that
  // agree on it, though their other fields differ.
  void Fields(Archive& a) { a("goldReward", goldReward); }
};
const GoogleSheetUtility::Columns<Step> StepColumns{
    {"goldReward", &Step::goldReward}, {"isChest", &Step::isChest}, {"kind", &Step::kind}, {"odds", &Step::odds}};

TEST_F(Sheets, CsvKeepsWhatIsInsideQuotes) {
  // A comma inside quotes does not split, a doubled quote becomes one even in the unquoted d""e,
  // and the trailing comma yields a last, empty field.
  EXPECT_THAT(Manager::SplitCsvLine(R"(a,"b,c","say ""hi""","",d""e,"""",)"),
              ElementsAre("a", "b,c", "say \"hi\"", "", "d\"e", "\"", ""));
  // The blank line is skipped, the line break inside quotes stays in the value, the cell beyond
  // the two headings is dropped and the short row is filled up with an empty string.
  const auto sheet = Manager::ParseCsvData("Name,On\r\n\r\n\"two\nlines\",Yes,extra\nshort\n");
  ASSERT_EQ(sheet, (Manager::Sheet{{{"Name", "two\nlines"}, {"On", "Yes"}}, {{"Name", "short"}, {"On", ""}}}));
  EXPECT_TRUE(Manager::GetBool(sheet[0], "On"));
  // The cell is blank, so the passed default decides. Text that is no number falls back in the
  // same way on the next line.
  EXPECT_TRUE(Manager::GetBool(sheet[1], "On", true));
  EXPECT_EQ(Manager::GetInt(sheet[0], "Name", 7), 7);
  EXPECT_THAT(Manager::ParseCsvData("Name,On\n"), IsEmpty());

  // This parser differs from the one above: a doubled quote in it""s becomes an apostrophe, and
  // the short row is not filled up. The heading row is left out, the third cell goes because there
  // are only two headings, and a lone carriage return ends a row too.
  EXPECT_EQ(GoogleSheetToCSV::ParseCSV("a,b\r\n\"x,\ny\",it\"\"s,dropped\rshort", true),
            (Rows{{"x,\ny", "it's"}, {"short"}}));
}

TEST_F(Sheets, IdsComeOutOfLinks) {
  EXPECT_EQ(GoogleSheetToCSV::GetDocId(Link), "doc");
  // The gid may stand in the query, in the fragment or in both, and still comes out once.
  for (const char* tail : {"#gid=7", "?usp=x&gid=7", "?usp=x#gid=7", "?gid=7#gid=7"})
    EXPECT_EQ(GoogleSheetToCSV::GetSheetId(std::string("https://s/edit") + tail), "7") << tail;
  EXPECT_EQ(GoogleSheetToCSV::GetDocId("https://s/spreadsheets/d/"), "");
  // Both ; and & separate pairs. A repeated key joins its values with a comma, a key without a
  // value gets an empty string, and pairs without a key are ignored.
  EXPECT_EQ(GoogleSheetToCSV::DecodeQueryParameters("x?a=1;b&&a=2&="),
            (std::map<std::string, std::string>{{"a", "1,2"}, {"b", ""}}));
}

TEST_F(Sheets, OnlyASuccessfulDownloadIsCached) {
  const LoopbackServer up("Name\nfirst"), down("", 500);
  Boot();
  SendRequestsTo(up);
  // The slashes and the ampersand in these ids must be escaped, or they would change the path and
  // add a query parameter.
  Load("a/../b", "1&x", true);
  EXPECT_EQ(Load("a/../b", "1&x", true).size(), 1u);
  // Two loads but one request: the second was answered from the cache.
  ASSERT_EQ(up.Requests().size(), 1u);
  EXPECT_EQ(up.Requests()[0].target, "/spreadsheets/d/a%2F..%2Fb/export?format=csv&gid=1%26x");
  Load("other", "0", true);

  SendRequestsTo(down);
  // Skipping the cache forces a request. Its failure gives an empty sheet but leaves the copy
  // cached earlier, as the last two checks of this test show.
  EXPECT_THAT(Load("other", "0", false), IsEmpty());
  EXPECT_THAT(Load("new", "0", true), IsEmpty());
  EXPECT_FALSE(Manager::GetCachedData("new", "0"));

  // Clearing goes by document, so the other document keeps its entry.
  Manager::ClearCache("a/../b");
  EXPECT_FALSE(Manager::GetCachedData("a/../b", "1&x"));
  ASSERT_TRUE(Manager::GetCachedData("other", "0"));
  EXPECT_EQ(Manager::GetCachedData("other", "0")->size(), 1u);
}

TEST_F(Sheets, APrivateSheetGivesRowsOrAnError) {
  Boot();
  // Gives the rows as JSON or else the error text. An empty outcome means that neither callback
  // has run, which works because rows print as at least [].
  const auto download = [&](const LoopbackServer& server) {
    SendRequestsTo(server);
    std::string outcome;
    ModuleController::googleSheetToCsv()->DownLoadCsv(
        Link, true, [&](const Rows& rows) { outcome = ToJson(rows); },
        [&](const std::string& error) { outcome = error; });
    WaitForNetwork([&] { return !outcome.empty(); });
    return outcome;
  };
  const LoopbackServer server(R"([["head"],["cell"]])");
  EXPECT_EQ(download(server), R"([["cell"]])");
  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.target, "/google-middle-man");
  EXPECT_THAT(request.headers, HasSubstr("application/json"));
  // The edit link is rewritten to the CSV export address with the same gid and travels inside a
  // JSON body. The doubled braces are fmt's escape for single ones.
  EXPECT_EQ(
      request.body,
      fmt::format(R"({{"token":"{}","sheetUrl":"{}/spreadsheets/d/doc/export?format=csv&gid=7","format":"jsonarray"}})",
                  BuildSettings::SHEET_PROXY_TOKEN, BuildSettings::SHEET_HOST));

  // An empty array is valid JSON and still counts as an error.
  EXPECT_EQ(download(LoopbackServer("[]")), "Unknown Error, null Data");
  EXPECT_THAT(download(LoopbackServer("<html>")), HasSubstr("malformed JSON"));
  EXPECT_THAT(download(LoopbackServer("", 403)), HasSubstr("Error downloading: "));
}

TEST_F(Sheets, ColumnsFillFieldsByName) {
  std::vector<Step> steps;
  // Headings match field names regardless of spaces, case and the part in brackets. Note belongs
  // to no field, and the two Odds columns fill one vector in order.
  const std::vector<std::string> header{"Gold Reward (coins)", "Note", "Is Chest", "Kind", "Odds", "Odds"};
  ASSERT_TRUE(GoogleSheetUtility::ParseCSVToConfigAsset(
      {header, {"50", "x", "FALSE", "unlimited live", "0.5", "2"}, {" ", "only a note"}, {"", "", "x"}}, "steps.json",
      steps, StepColumns));
  // Three data rows give two steps, as one row has text only under Note.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_THAT(steps[0], testing::FieldsAre(50, false, ResourceType::UnlimitedLive, ElementsAre(0.5f, 2)));
  // A blank number reads as 0, not as the default of -1, and odds gets two elements even where the
  // row ends before its columns.
  EXPECT_THAT(steps[1], testing::FieldsAre(0, true, ResourceType::Item1, ElementsAre(0, 0)));

  // One unreadable number rejects the whole table. The steps keep their earlier content, so the
  // first still has 50 and not the 1 of the readable row.
  EXPECT_FALSE(GoogleSheetUtility::ParseCSVToConfigAsset({header, {"1"}, {"lots"}}, "steps.json", steps, StepColumns));
  EXPECT_EQ(steps[0].goldReward, 50);
  // The steps hold 50 and 0 against 50, 1 and 2: one changed and one added make 2.
  EXPECT_EQ(GoogleSheetUtility::CalculateChange(steps, {{50}, {1}, {2}}), 2);
}

TEST_F(Sheets, OnlyTheEditorFillsAConfiguration) {
  const LoopbackServer server(R"([["goldReward"],["9"]])");
  std::vector<Step> steps;
  const Object owner;
  Boot();
  GoogleSheetUtility::ParseGoogleDocToConfigAsset(Link, owner, "steps.json", steps, StepColumns);
  EXPECT_TRUE(HasLogged("inside the editor"));

  options.isEditor = true;
  // The editor flag is read at launch, so changing it needs a new one.
  Relaunch();
  SendRequestsTo(server);
  GoogleSheetUtility::ParseGoogleDocToConfigAsset(Link, owner, "steps.json", steps, StepColumns);
  WaitForNetwork([&] { return !steps.empty(); });
  EXPECT_EQ(steps[0].goldReward, 9);
}

TEST_F(Sheets, TheEventTableIsReplacedOnlyWhenBothSheetsArrive) {
  // One server plays all the sheets and tells them apart by the address in the posted body. An
  // unknown address gets a page that is not JSON.
  const LoopbackServer server([](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
    if (request.body.find("DEFAULT") != std::string::npos)
      return {R"([["Event","Adjust"],[" a_unique ","t1"],["both","t2"],[""],[]])"};
    if (request.body.find("MARKETING") != std::string::npos)
      return {R"([["Event","Adjust in app revenue","Firebase"],["both","TRUE"]])"};
    return {"<html>"};
  });
  Boot();
  SendRequestsTo(server);
  AdjustAnalyticEventConfig table;
  table.listData = {{"old"}};
  const auto fill = [&](const char* marketingUrl) {
    table.configUrl = {.defaultEventUrl = "DEFAULT", .marketingEventUrl = marketingUrl};
    const RoutineHandle load = Services().StartRoutine(table.LoadData());
    WaitForNetwork([&] { return !load.IsRunning(); });
  };
  // The default sheet can be read here, yet the old table stays because the marketing sheet
  // cannot.
  fill("broken");
  EXPECT_TRUE(table.GetEventParam("old"));
  EXPECT_TRUE(HasLogged("Downloading: broken"));

  fill("MARKETING");
  using testing::FieldsAre;
  // Names are trimmed and blank rows skipped. "both" stands in both sheets but is listed once,
  // with the marketing row's values, so its t2 is gone.
  EXPECT_THAT(table.listData, ElementsAre(FieldsAre("a_unique", FieldsAre("t1", true, false, true)),
                                          FieldsAre("both", FieldsAre("", false, true, false))));
}

}  // namespace
}  // namespace Vorn
