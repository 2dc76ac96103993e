// A store receipt, as the revenue report reads it.
#include "FuzzInput.h"
#include "monetization/store/Receipt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Vorn::ReceiptData::Read(Vorn::Fuzz::Text(data, size));
  return 0;
}
