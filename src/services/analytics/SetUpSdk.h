#pragma once
#include <functional>

#include "engine/base/Object.h"

namespace Vorn {

enum class SdkState { NotInit, Initializing, Initialized, FailInit };

/// Starts one outside SDK.
class ISetUpSdkService : public Object {
 public:
  /// Told whether the SDK is ready; may be empty.
  using Callback = std::function<void(bool)>;
  virtual void Init(Callback callback) = 0;
  virtual SdkState GetState() const = 0;
  virtual bool IsReady() const = 0;
};

/// Fills a slot until its SDK may start.
class SetUpSdkMock : public ISetUpSdkService {
 public:
  void Init(Callback callback) override {
    if (callback) callback(false);
  }
  SdkState GetState() const override { return SdkState::FailInit; }
  bool IsReady() const override { return false; }
};

/// The analytics SDK. A failure is final.
class SetUpFirebaseModule : public ISetUpSdkService {
 public:
  void Init(Callback callback) override;
  SdkState GetState() const override { return m_State; }
  bool IsReady() const override { return m_State == SdkState::Initialized; }

 private:
  void Answer() const;

  SdkState m_State = SdkState::NotInit;
  Callback m_CallBack;
};

/// The social SDK. It answers through the main-thread dispatcher, and may be asked again after a failure.
class SetUpFacebookModule : public ISetUpSdkService {
 public:
  void Init(Callback callback) override;
  SdkState GetState() const override { return m_State; }
  bool IsReady() const override;

 private:
  void Finish(const Callback& callback);

  SdkState m_State = SdkState::NotInit;
};

}  // namespace Vorn
