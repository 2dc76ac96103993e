/*
 * Ties the members of the report's records to their JSON names.
 */
#include "monetization/store/VerifyPaymentData.h"

namespace Vorn {

// The quoted names are what the server reads, so a member may be renamed but its text may not.
void AdjustData::Fields(Archive& a) {
  a("idfa", idfa);
  a("idfv", idfv);
  a("event_token", event_token);
  a("app_token", app_token);
  a("adid", adid);
  a("user_agent", user_agent);
  a("environment", environment);
  a("s2s", s2s);
  a("ip_address", ip_address);
  a("created_at", created_at);
  a("revenue", revenue);
  a("currency", currency);
  a("callback_params", callback_params);
  a("partner_params", partner_params);
}

void UserData::Fields(Archive& a) {
  a("firstVersion", firstVersion);
  a("currentVersion", currentVersion);
  a("installTime", installTime);
  a("updateTime", updateTime);
  a("pseudoId", pseudoId);
}

void VerifyPaymentIosData::Fields(Archive& a) {
  a("packageName", packageName);
  // A plain string here, whereas VerifyPaymentData puts an object under the same name.
  a("receipt", receipt);
  a("adjust", adjust);
  a("userData", userData);
}

}  // namespace Vorn
