#pragma once
#include "engine/json/Archive.h"
#include "monetization/store/Receipt.h"

namespace Vorn {

/// What the attribution SDK knows of the device and the sale. The server reads these names.
struct AdjustData {
  std::string idfa, idfv, event_token, app_token, adid, user_agent;
  std::optional<std::string> environment;
  int s2s = 0;
  std::string ip_address, created_at;  ///< created_at is a UTC time, "yyyy-MM-ddTHH:mm:ssZ"
  float revenue = 0;
  std::string currency;
  std::optional<std::string> callback_params, partner_params;

  void Fields(Archive& a);
};

/// The device, as the report's user agent.
struct UserDeviceInfo {
  std::string deviceModel, os;
  void Fields(Archive& a) {
    a("deviceModel", deviceModel);
    a("os", os);
  }
};

/// When the player installed and updated the game.
struct UserData {
  std::string firstVersion, currentVersion, installTime, updateTime, pseudoId;
  void Fields(Archive& a);
};

/// The report of a purchase whose receipt could be read.
struct VerifyPaymentData {
  ReceiptData receipt;
  AdjustData adjust;
  UserData userData;
  void Fields(Archive& a) {
    a("receipt", receipt);
    a("adjust", adjust);
    a("userData", userData);
  }
};

/// The report for a store whose receipt is one opaque text.
struct VerifyPaymentIosData {
  std::string packageName, receipt;
  AdjustData adjust;
  UserData userData;
  void Fields(Archive& a);
};

/// The server's reply to a report; only the status code is read.
struct Response {
  int statusCode = 0;
  std::string messenger;
  void Fields(Archive& a) {
    a("statusCode", statusCode);
    a("messenger", messenger);
  }
};

struct VerifyPaymentResponseData {
  std::string transactionId;
  float amount = 0;
  int itemId = 0;
  void Fields(Archive& a) {
    a("transactionId", transactionId);
    a("amount", amount);
    a("itemId", itemId);
  }
};

struct VerifyPaymentResponse : Response {
  VerifyPaymentResponseData data;
  void Fields(Archive& a) {
    Response::Fields(a);
    a("data", data);
  }
};

}  // namespace Vorn
