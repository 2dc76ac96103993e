/*
 * Defines the login interface and an implementation that needs no server. It answers from fixed
 * values, keeps no state, and runs each callback before the method returns.
 */
#pragma once
#include <functional>
#include <string>

namespace Vorn {

class ILoginService {
 public:
  using Callback = std::function<void(bool)>;
  virtual ~ILoginService() = default;
  virtual void Login(const std::string& inputName, const Callback& callback, bool isOldNick) = 0;
  virtual void IsHaveServerName(const Callback& callback) = 0;
  virtual std::string GetUserId() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string GetUserName() const = 0;
  virtual void SubmitName(const std::string& name, const Callback& callback) = 0;
  virtual void SubmitCountry(const std::string& countryCode) = 0;
  virtual bool IsSubmitCountry() const = 0;
  virtual std::string GetCountry() const = 0;
  virtual void LogOut() = 0;
};

/// The game has no accounts: everyone is logged in.
class LoginMock : public ILoginService {
 public:
  void Login(const std::string&, const Callback& callback, bool) override { Answer(callback, true); }
  // Reports that no name is held by a server, although GetUserName returns a fixed one.
  void IsHaveServerName(const Callback& callback) override { Answer(callback, false); }
  std::string GetUserId() const override { return "Cheater"; }
  bool IsLoggedIn() const override { return true; }
  std::string GetUserName() const override { return "Cheater"; }
  // Accepts the name without storing it, so GetUserName stays the same afterwards.
  void SubmitName(const std::string&, const Callback& callback) override { Answer(callback, true); }
  void SubmitCountry(const std::string&) override {}
  // True from the start, so a caller that checks this first has no country left to submit.
  bool IsSubmitCountry() const override { return true; }
  std::string GetCountry() const override { return {}; }
  void LogOut() override {}

 private:
  // Calling an empty std::function throws, so callers may pass one when they do not need the
  // answer.
  static void Answer(const Callback& callback, bool answer) {
    if (callback) callback(answer);
  }
};

}  // namespace Vorn
