#pragma once
#include <string>
#include <string_view>

namespace Vorn {
class Archive;
}

namespace Vorn::FakeLeaderboard {

/// The country of a device language, by its English name: Arabic 1, Portuguese 2, Spanish 3, Japanese 4, Chinese 5,
/// Korean 6, Vietnamese 7, any other 0.
int CountryOfLanguage(std::string_view language);
/// The country of this device's language.
int GetCurrentCountryID();

/// One entry of a board, the player's own among them.
struct FakeLeaderboardUserData {
  FakeLeaderboardUserData() = default;
  /// The player's entry takes the country of the device language.
  explicit FakeLeaderboardUserData(bool isMyUser);

  int index = 0;  ///< on the board last built, 1 at the top
  bool isMe = false;
  int rank = 0;  ///< the player's position on the board last shown
  std::string name;
  int nationalID = 0;
  int trophy = 0;        ///< the lasting score, and a generated weekly entry's weekly score
  int trophyWeekly = 0;  ///< the player's weekly score

  void Fields(Archive& a);
};

/// Kept for the saved form of an older board; nothing reads it.
struct FakeLeaderboardData {
  std::string name;
  int score = 0;
};

}  // namespace Vorn::FakeLeaderboard
