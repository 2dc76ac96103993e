// An entry of the encrypted store, deciphered and checked as every read of that store does.
#include "FuzzInput.h"
#include "core/storage/SecurityPlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Vorn;
  const std::string text = Fuzz::Text(data, size);
  SecurityPlayerPrefs::DecodeValue(text);
  // A value that is stored reads back as itself.
  const std::string entry = SecurityPlayerPrefs::Encrypt(text + SecurityPlayerPrefs::MakeHash(text));
  Fuzz::Expect(SecurityPlayerPrefs::DecodeValue(entry) == text, "a stored value reads back");
  return 0;
}
