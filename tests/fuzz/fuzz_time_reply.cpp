// The time server's reply.
#include "FuzzInput.h"
#include "core/time/TimeServerModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Vorn;
  // A time that was accepted must also survive being formatted; the text itself is dropped.
  if (const auto now = TimeServerModule::ReadReply(Fuzz::Text(data, size))) now->ToString();
  return 0;
}
