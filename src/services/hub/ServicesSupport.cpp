// The support log, mail, review and feedback.
#include "core/player/PlayerSecret.h"
#include "core/text/SaveLog.h"
#include "engine/base/Files.h"
#include "engine/net/Fetch.h"
#include "platform/Analytics.h"
#include "platform/Support.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesConfig.h"
#include "services/hub/ServicesController.h"
#include "services/support/FeedbackReport.h"
#include "services/support/SupportCipher.h"

namespace Vorn {
namespace {
// The log file and the webhook attachments both go through here, so player and service data leave
// in one form: JSON first, then encrypted.
std::string Enciphered(const auto& record) { return SupportCipher::Encrypt(ToJson(record)); }

// Takes the content as text, so the path need not exist on disk; only its last component is sent,
// as the file name.
HttpRequest::Section FileSection(std::string name, const std::filesystem::path& file, std::string content) {
  return {std::move(name), std::move(content), file.filename(), "text/plain"};
}

// The request is taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle across the wait.
Routine PostAndForget(HttpRequest request) {
  const HttpResponse response = co_await Fetch(request);
  if (!response.Ok()) Log::Warning("Error While Sending: {}", response.error);
}
}  // namespace

// Copies the log before the two Info calls below, so the Log section of this file cannot contain
// the dumps that this same call prints.
void ServicesController::SaveLogToFile() {
  const std::string log = ToJson(std::vector(SaveLog::GetLog().begin(), SaveLog::GetLog().end()));
  const std::string player = Enciphered(GameAccess::PlayerData()), service = Enciphered(Record());
  Log::Info("serviceDataEncrypt:\n{}", service);
  Log::Info("playerDataEncrypt:\n{}", player);
  const std::string text = fmt::format("\n\nPlayerData:\n{}\n\nServiceData:\n{}\n\nOS Version:\n{}IDFA:{}\n\nLog:\n{}",
                                       player, service, ThisDevice().operatingSystem, m_UserIDFA, log);
  // A failed write is only logged. The callers carry on and attach whatever the path holds.
  if (!WriteFile(m_LogFilePath(), text)) Log::Warning("Log file is in use");
}

// Attaches the log file but does not write it, so SendEmail and FeedbackWebhook call SaveLogToFile
// beforehand.
void ServicesController::SendMail(const std::string& contentFeedback) {
  const DeviceInfo& device = ThisDevice();
  const std::string body =
      fmt::format("{} version: {}\n\nHello, \n{}", device.appName, device.appVersion, contentFeedback);
  Log::Info("message SendEmail: {}", body);
  Host().otherApps->ComposeMail(
      {.recipient = config->emailSupport,
       .subject = device.appName + (device.platform == RuntimePlatform::Android ? " Android Support" : " IOS Support"),
       .body = body,
       .attachment = m_LogFilePath(),
       .chooserTitle = "Support"});
}

void ServicesController::SendEmail() {
  SaveLogToFile();
  SendMail({});
}

// The answer arrives through the callback. An empty error text means success and sets
// m_PlayReviewInfo, which RateUs checks before it launches anything.
void ServicesController::PrepareReview() {
  m_Review = Host().review;
  m_Review->Prepare(Guard([this](const std::string& error) {
    m_PlayReviewInfo = error.empty();
    if (!error.empty()) Log::Error("request review info error:{}", error);
  }));
}

// Returns true whether or not a review was launched, so the result does not tell a caller that the
// player saw one.
bool ServicesController::RateUs() {
  Log::Warning("rate us");
  if (m_PlayReviewInfo) {
    m_Review->Launch([](const std::string& error) {
      if (!error.empty()) Log::Error("launch review error:{}", error);
    });
  }
  return true;
}

void ServicesController::OpenPrivacyPolicyURL() {
  // An address that is empty or only whitespace opens nothing.
  if (!Trim(config->privacyPolicy).empty()) Host().otherApps->OpenUrl(config->privacyPolicy);
}

void ServicesController::FeedbackWebhook(const std::string& email, const std::string& contentFeedback) {
  const DeviceInfo& device = ThisDevice();
  // Without attribution data a default record is used, so the report is still sent.
  const auto source = Host().attribution->GetAttribution().value_or(AttributionSdk::Attribution{});
  const FeedbackReport report{
      contentFeedback,
      {{.fields = {{"Email", email},
                   {"Platform", device.platform == RuntimePlatform::Ios ? "iOS" : "Android"},
                   {"App Version", device.appVersion},
                   {"AB Version", Record().curAbTestDate}}},
       {.fields = {{"IDFA", m_UserIDFA},
                   {"IDFV", ""},
                   {"Adjust ID", Host().attribution->DeviceId()},
                   {"Pseudo UID", Record().firebasePseudoId}}},
       {.fields = {{"Network", source.network}, {"Campaign", source.campaign}, {"Creative", source.creative}}}}};
  // Must come before the form is built, which reads this file back. The same file is the
  // attachment if the post fails and PostFeedback turns to mail.
  SaveLogToFile();
  // A log that cannot be read becomes an empty section instead of stopping the report. The player
  // and service sections are encrypted from memory, and their paths only supply file names.
  const HttpRequest::Multipart form{
      {{"payload_json", ToJson(report)},
       FileSection("Log file", m_LogFilePath(), ReadFile(m_LogFilePath()).value_or("")),
       FileSection("PlayerData file", m_PlayerDataFilePath(), Enciphered(GameAccess::PlayerData())),
       FileSection("ServiceData file", m_ServiceDataFilePath(), Enciphered(Record()))}};
  // The plain text travels beside the request because the fallback mail needs it without the JSON
  // around it.
  StartRoutine(PostFeedback({.url = config->chatWebhook, .body = form}, contentFeedback));
}

// Both parameters are copies, since FeedbackWebhook has returned by the time the answer arrives.
Routine ServicesController::PostFeedback(HttpRequest request, std::string contentFeedback) {
  const HttpResponse response = co_await Fetch(request);
  if (response.Ok()) {
    Log::Info("Received: {}", response.text);
  } else {
    Log::Error("Error While Sending: {}", response.error);
    SendMail(contentFeedback);
  }
}

void ServicesController::SendATTAnalytic(const std::string& eventName) {
  const DeviceInfo& device = ThisDevice();
  // PHP reads bracketed keys as a nested array, so "data[eventName]" reaches the script as the
  // entry eventName of data.
  const HttpRequest::Form form{{{"data[bundleId]", device.appId},
                                {"data[eventName]", eventName},
                                {"data[deviceModel]", device.model},
                                {"data[deviceVersion]", device.operatingSystem},
                                {"data[appVersion]", device.appVersion}}};
  StartRoutine(PostAndForget({.url = config->attAnalyticHost + "/sendAnalyticEvent.php", .body = form}));
}

}  // namespace Vorn
