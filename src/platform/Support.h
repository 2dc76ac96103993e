#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace Vorn {

struct Mail {
  std::string recipient, subject, body;
  std::filesystem::path attachment;  ///< empty for none
  std::string chooserTitle;
};

/// Hands the player over to another app.
class OtherApps {
 public:
  virtual ~OtherApps() = default;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void ComposeMail(const Mail& mail) = 0;
};

/// The store's dialog for rating the app without leaving it.
class ReviewFlow {
 public:
  /// Comes later, on the main thread. The error code is empty on success.
  using Done = std::function<void(const std::string& error)>;

  virtual ~ReviewFlow() = default;
  virtual void Prepare(Done onDone) = 0;
  virtual void Launch(Done onDone) = 0;
};

}  // namespace Vorn
