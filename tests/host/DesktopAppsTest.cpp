/*
 * Checks how mail and web addresses are handed to the desktop's programs. PATH is narrowed to a
 * temporary folder with a scripted xdg-email, so arguments can be read back and xdg-open is
 * certain to be missing.
 */
#include "engine/base/Files.h"
#include "host/DesktopApps.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {
namespace {

/// The only program on the path is a composer that writes down its arguments.
class DesktopAppsTest : public EngineTest {
 protected:
  DesktopAppsTest() {
    const auto composer = m_Folder.path / "xdg-email";
    // The script ends each argument with a bar, which shows where one stops and the next begins.
    EXPECT_TRUE(WriteFile(composer, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.args\"\n"));
    std::filesystem::permissions(composer, std::filesystem::perms::owner_all);
    setenv("PATH", m_Folder.path.c_str(), 1);
  }
  ~DesktopAppsTest() override { setenv("PATH", m_OldPath.c_str(), 1); }

  std::string Arguments() const { return ReadFile(m_Folder.path / "xdg-email.args").value_or(""); }

 private:
  TempFolder m_Folder;
  // Initialised before the constructor's body replaces PATH, so it holds the value to restore.
  std::string m_OldPath = std::getenv("PATH");
};

TEST_F(DesktopAppsTest, AMailReachesTheComposerUntouchedByAnyShell) {
  DesktopApps().ComposeMail(
      {.recipient = "a@b.c", .subject = "Hi there", .body = "'; $(exit) \"", .attachment = "/missing"});
  // The composer runs on its own, so the test waits for its last argument.
  WaitForNetwork([&] { return Arguments().ends_with("a@b.c|"); });
  EXPECT_EQ(Arguments(), "--utf8|--subject|Hi there|--body|'; $(exit) \"|a@b.c|");
}

TEST_F(DesktopAppsTest, OnlyWebAddressesOpenAndAMissingBrowserIsLogged) {
  DesktopApps().OpenUrl("file:///etc/passwd");
  // A refused address is never tried, so not even a failed start is logged.
  EXPECT_FALSE(HasLogged("xdg-open"));
  DesktopApps().OpenUrl("https://pelto.invalid");
  EXPECT_TRUE(HasLogged("Cannot start xdg-open"));
}

}  // namespace
}  // namespace Vorn
