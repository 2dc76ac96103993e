// The level package: the input as a package file, and as the body of one that passes its check, whose level list
// is then read as the game reads it.
#include "FuzzInput.h"
#include "board/level/LevelSO.h"
#include "core/config/GameConfig.h"
#include "core/package/EncryptedAsset.h"
#include "core/package/FileEncryption.h"

namespace {
using namespace Encrypted;

std::optional<EncryptedAsset::Assets> Unpack(std::string bytes) {
  try {
    return EncryptedAsset::Unpack(std::move(bytes));
  } catch (const std::runtime_error&) {  // the game ends the start with it
    return std::nullopt;
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body = Vorn::Fuzz::Text(data, size);
  Unpack(body);
  const auto assets = Unpack(FileEncryption::Encrypt(Vorn::Crypto::Md5Hex(body) + body, EncryptedAsset::GetKey()));
  if (!assets) return 0;
  Vorn::Fuzz::Expect(Unpack(EncryptedAsset::Pack(*assets)) == assets, "a package reads back");
  if (const auto levels = assets->find(Vorn::GameConfig::LevelAsset); levels != assets->end()) {
    try {
      Vorn::FromJson<Vorn::LevelConfig>(levels->second);
    } catch (const Vorn::JsonError&) {
    }
  }
  return 0;
}
