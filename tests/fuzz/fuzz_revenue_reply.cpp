// The revenue report's reply, read as the report reads a reply with a good status.
#include "FuzzInput.h"
#include "monetization/store/ReceiptVerifyAdjust.h"
#include "monetization/store/VerifyPaymentData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Vorn;
  try {
    ReceiptVerifyAdjust::VerifyPaymentHandle(FromJson<VerifyPaymentResponse>(Fuzz::Text(data, size)));
  } catch (const JsonError&) {  // the report logs it, and counts no sale
  }
  return 0;
}
