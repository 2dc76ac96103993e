// The country lookup's reply.
#include "FuzzInput.h"
#include "core/storage/JsonService.h"
#include "services/location/UserLocationIP.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Vorn;
  // Nothing is caught here, so an exception that escapes the parser counts as a crash.
  IJsonService().FromJson<CountryInfoIP>(Fuzz::Text(data, size));
  return 0;
}
