#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Vorn {

/// The form that asks for consent to personalised ads, where the law requires it.
class ConsentForm {
 public:
  enum class Status { Unknown, NotRequired, Required, Obtained };
  struct Request {
    bool isUnderAgeOfConsent = false;
    bool debugsAsEea = false;  ///< the test devices count as being in the European Economic Area
    std::vector<std::string> testDeviceIds;
  };
  /// Comes later, on the main thread. The error is empty on success.
  using Done = std::function<void(const std::string& error)>;

  virtual ~ConsentForm() = default;
  virtual void Update(const Request& request, Done onDone) = 0;
  virtual Status GetStatus() const = 0;
  virtual bool IsAvailable() const = 0;
  virtual void Load(Done onDone) = 0;
  virtual void Show(Done onDismissed) = 0;
};

class AdvertisingIdClient {
 public:
  virtual ~AdvertisingIdClient() = default;
  /// Throws when the device gives none.
  virtual std::string GetId() = 0;
};

}  // namespace Vorn
