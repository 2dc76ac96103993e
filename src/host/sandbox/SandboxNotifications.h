/*
 * Journals each request about local notifications and does nothing else with it. Nothing is
 * scheduled or shown, and CancelAll adds a line without removing those of earlier sends.
 */
#pragma once
#include "host/sandbox/Journal.h"
#include "platform/Notifications.h"

namespace Vorn {

class SandboxNotifications : public LocalNotifications {
 public:
  explicit SandboxNotifications(const std::filesystem::path& folder) : m_Journal(folder / "notifications.jsonl") {}

  void RequestPermission() override { m_Journal.Write("requestPermission"); }
  void RegisterChannel(const Channel& channel) override {
    // The importance is cast to its number, so the journal's meaning follows the order of the
    // enum.
    m_Journal.Write("registerChannel", {{"id", channel.id},
                                        {"name", channel.name},
                                        {"description", channel.description},
                                        {"importance", static_cast<int>(channel.importance)}});
  }
  void Send(const Notification& notification, const std::string& channelId) override {
    // The fire time is written in whole seconds with any fraction dropped, the same unit as the
    // journal's own "at", so the two can be compared.
    m_Journal.Write("send", {{"channel", channelId},
                             {"title", notification.title},
                             {"text", notification.text},
                             {"smallIcon", notification.smallIcon},
                             {"largeIcon", notification.largeIcon},
                             {"fireTime", notification.fireTime.time_since_epoch() / std::chrono::seconds(1)}});
  }
  void CancelAll() override { m_Journal.Write("cancelAll"); }

 private:
  Journal m_Journal;
};

}  // namespace Vorn
