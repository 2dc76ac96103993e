/*
 * Compares encrypted entries and packages with known results, and checks that both preference
 * stores fall back when an entry cannot be read as asked. Tests write through a store module, then
 * inspect or damage the raw entry through Host().preferences.
 */
#include <BuildSettings.h>

#include "core/package/ConvertTool.h"
#include "core/package/FileEncryption.h"
#include "core/storage/PlayerPrefsModule.h"
#include "core/storage/SecurePlayerPrefsModule.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {
using Storage = EngineTest;

TEST_F(Storage, AnEntryMatchesOneMadeByTheOpensslCommand) {
  if (BuildSettings::STORE_SALT != "3a671b54303038ae") GTEST_SKIP() << "The vector is for the development secrets";
  // From "openssl kdf PBKDF2", "md5sum" and "openssl enc -aes-256-cbc".
  SecurePlayerPrefsModule().SetString("greeting", "abc");
  EXPECT_EQ(Host().preferences->GetString("bb15d59c4848109feda9dab4d0c6e379"),
            "jxjH1qXxNRRnCt1ygS5nxswSRR3ArxGqwn6ovtISHEkvxAVA9bgAgIR6CQ9Q84SI");
}

TEST_F(Storage, ATamperedEntryReadsAsMissing) {
  SecurePlayerPrefsModule store;
  store.SetString("key", "abc");
  const std::string name = SecurityPlayerPrefs::EntryName("key"), whole = Host().preferences->GetString(name);
  // In turn: text that is not Base64, an entry short of its first four characters, one too short
  // to hold a hash, and one whose hash belongs to another text.
  std::vector<std::string> tampered{"!", whole.substr(4), SecurityPlayerPrefs::Encrypt("short"),
                                    SecurityPlayerPrefs::Encrypt("abd" + SecurityPlayerPrefs::MakeHash("abc"))};
  // emplace_back() returns the new copy, so each pass adds the entry with one bit flipped in a
  // different character.
  for (std::size_t i = 0; i < whole.size(); ++i) tampered.emplace_back(whole)[i] ^= 1;
  for (const std::string& text : tampered) {
    Host().preferences->Set(name, text);
    EXPECT_EQ(store.GetString("key", "missing"), "missing") << text;
    EXPECT_FALSE(store.HasKey("key"));
  }
}

TEST_F(Storage, BothStoresKeepTypesAndFallBackOnAnythingElse) {
  PlayerPrefsModule plain;
  SecurePlayerPrefsModule secure;
  for (IDataService* store : std::initializer_list<IDataService*>{&plain, &secure}) {
    store->SetFloat("float", 0.1f);
    store->SetBool("off", false);
    store->SetInt("minus one", -1);
    store->SetString("text", "12x");
    store->SetObject("list", std::vector{1, 2});
    EXPECT_EQ(store->GetFloat("float"), 0.1f);
    EXPECT_FALSE(store->GetBool("off", true));
    EXPECT_FALSE(store->GetBool("minus one", false));
    // The leading digits of "12x" do not count as 12: the whole text must be a number.
    EXPECT_EQ(store->GetInt("text", 7), 7);
    EXPECT_THAT(store->GetObject<std::vector<int>>("list"), ElementsAre(1, 2));
    EXPECT_THAT(store->GetObject("text", std::vector{9}), ElementsAre(9));
  }
}

TEST(PackageCipher, SubtractsTheKeysBase64RoundAndRound) {
  // "abc" is "YWJj" in Base64.
  EXPECT_EQ(Encrypted::FileEncryption::Decrypt("ZYMnX", "abc"), "\x01\x02\x03\x04\xff");
  // Letters shift by one, with z wrapping to a; the dash and the digit stay.
  EXPECT_EQ(Encrypted::ConvertTool::EncryptFileName("Abz-9", 1), "Bca-9");
  EXPECT_EQ(Encrypted::ConvertTool::DecryptFileName("Bca-9", 1), "Abz-9");
}
}  // namespace
}  // namespace Vorn
