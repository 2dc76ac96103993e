#include "core/package/EncryptedAsset.h"

#include <BuildSettings.h>

#include "core/package/FileEncryption.h"
#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/base/RunStatic.h"
#include "engine/net/Fetch.h"

namespace Encrypted {
using namespace Vorn;
namespace {
static_assert(BuildSettings::PACKAGE_KEY.size() == 32, "PELTO_PACKAGE_KEY must have 32 letters");

// Under the cipher, a package is the MD5 of its body in hex, then the body: its assets as one JSON object.
constexpr std::size_t CheckLength = 32;

struct Opened {
  std::optional<EncryptedAsset::Assets> assets;
};

std::optional<EncryptedAsset::Assets> Unpack(std::string fileBytes) {
  const std::string bytes = FileEncryption::Decrypt(std::move(fileBytes), EncryptedAsset::GetKey());
  const auto body = std::string_view(bytes).substr(std::min(CheckLength, bytes.size()));
  if (!bytes.starts_with(Crypto::Md5Hex(body))) return std::nullopt;
  return FromJson<EncryptedAsset::Assets>(body);
}

Routine IE_LoadPackage(Action onLoadDone) {
  auto& assets = RunStatic<Opened>().assets;
  if (assets) co_return;
  const std::string path = ThisDevice().streamingAssetsPath / EncryptedAsset::Path;
  std::optional<std::string> bytes;
  if (ThisDevice().platform == RuntimePlatform::Android) {
    // There the folder lies inside the app's archive.
    HttpResponse response = co_await Fetch({.url = path, .isAppFile = true});
    if (response.Ok()) bytes = std::move(response.text);
  } else {
    bytes = ReadFile(path);
  }

  if (bytes)
    assets = Unpack(*bytes);
  else
    Log::Error("Load Encrypted Asset Error or Encrypted Asset not found");
  if (!assets)
    Engine::Current().Fail(fmt::format("The level package {} is {}", path, bytes ? "damaged" : "missing"));
  else if (onLoadDone)
    onLoadDone();
}
}  // namespace

std::string_view EncryptedAsset::GetKey() { return BuildSettings::PACKAGE_KEY; }

void EncryptedAsset::LoadPackage(Component& host, Action onLoadDone) {
  host.StartRoutine(IE_LoadPackage(std::move(onLoadDone)));
}

bool EncryptedAsset::IsLoaded() { return RunStatic<Opened>().assets.has_value(); }

const std::string* EncryptedAsset::FindAsset(const std::string& name) {
  const auto& assets = RunStatic<Opened>().assets;
  return assets && assets->contains(name) ? &assets->at(name) : nullptr;
}

std::string EncryptedAsset::Pack(const Assets& assets) {
  const std::string body = ToJson(assets);
  return FileEncryption::Encrypt(Crypto::Md5Hex(body) + body, GetKey());
}

}  // namespace Encrypted
