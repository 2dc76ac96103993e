/*
 * Boots the game and checks which phone notifications it schedules when the player leaves, by
 * reading the journal of calls and not the controller's own state. Away and Quit trigger the
 * scheduling, and Pending replays the journal so that cancellations count as well as sends.
 */
#include "core/events/EventController.h"
#include "core/events/ModuleController.h"
#include "services/notifications/NotificationController.h"
#include "support/fixtures/ServicesTest.h"

namespace Vorn {
namespace {

class Notifications : public ServicesTest {
 protected:
  /// The seconds from now of those that the device still holds.
  std::vector<int> Pending() const {
    std::vector<int> delays;
    for (const Json& line : Journal("notifications")) {
      // Whatever was sent before a cancelAll no longer counts, so a table sent again on each trip
      // away shows up once.
      if (line["call"] == "cancelAll") delays.clear();
      if (line["call"] == "send") delays.push_back(line["fireTime"].get<int>() - line["at"].get<int>());
    }
    return delays;
  }
};

TEST_F(Notifications, LeavingAtLevelEightSchedulesTheTableOnce) {
  // The second entry has no message, so its text must come from listMgs, which holds a single line
  // to keep the result certain.
  options.content["NotificationData.json"] = R"({"listMgs": ["Come back"], "listInfo": [
      {"message": "Lives!", "time": 1.5, "timeType": "Hour"}, {"time": 2, "timeType": "Day"}]})";
  options.player = R"({"level": 8})";
  Boot();
  EXPECT_THAT(Each("call", Journal("notifications")), ElementsAre("requestPermission", "cancelAll", "registerChannel"));
  Away(10);
  EXPECT_THAT(Each("text", Journal("notifications", "send")), ElementsAre("Lives!", "Come back"));
  Away(10);
  // 1.5 hours are 5400 seconds and 2 days are 172800.
  EXPECT_THAT(Pending(), ElementsAre(5400, 172800));

  ModuleController::Module<NotificationBehaviour>()->Notification().cheatCodeShowNotificationTime = 30;
  Quit();
  EXPECT_THAT(Pending(), ElementsAre(30, 5400, 172800));
}

TEST_F(Notifications, ANewerPlayerIsLeftAloneUntilWinningLevelEight) {
  options.player = R"({"level": 7})";
  Boot();
  EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
  Wait(1);
  EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN);
  Away(10);
  // The whole journal is empty: unlike the boot at level 8, this one did not even ask for
  // permission.
  EXPECT_THAT(Journal("notifications"), IsEmpty());

  EventController::RaiseEvent(EventList::GamePlay::LEVEL_WIN);
  Away(10);
  EXPECT_THAT(Pending(), Not(IsEmpty()));
}

}  // namespace
}  // namespace Vorn
