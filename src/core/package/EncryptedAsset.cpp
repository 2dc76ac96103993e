/*
 * Reads the package file once, undoes its cipher, compares its checksum and keeps the parsed
 * assets for the rest of the run. LoadPackage starts the routine that does this, and FindAsset
 * then serves texts from the stored map. Pack and Unpack are mirror images, so a change to the
 * layout has to be made in both.
 */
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
  std::optional<EncryptedAsset::Assets> m_DecryptedAsset;  ///< for the rest of the run, once open
};

std::filesystem::path FilePath() { return ThisDevice().streamingAssetsPath / EncryptedAsset::Path; }

Routine IE_LoadPackage(Action onLoadDone) {
  auto& assets = RunStatic<Opened>().m_DecryptedAsset;
  if (assets) co_return;
  const std::string path = FilePath();
  std::optional<std::string> bytes;
  if (ThisDevice().platform == RuntimePlatform::Android) {
    // There the folder lies inside the app's archive.
    HttpResponse response = co_await Fetch({.url = path, .isAppFile = true});
    // A failed response leaves `bytes` empty, which the check below reports as a missing package.
    if (response.Ok()) bytes = std::move(response.text);
  } else {
    bytes = ReadFile(path);
  }

  if (!bytes) {
    Log::Error("Load Encrypted Asset Error or Encrypted Asset not found");
    co_return Engine::Current().Fail(EncryptedAsset::Unusable("missing"));
  }
  try {
    // Unpack throws on a wrong checksum or bad JSON before anything is assigned, so IsLoaded()
    // stays false for a damaged package.
    assets = EncryptedAsset::Unpack(std::move(*bytes));
  } catch (const std::exception& error) {
    co_return Engine::Current().Fail(EncryptedAsset::Unusable(fmt::format("damaged: {}", error.what())));
  }
  if (onLoadDone) onLoadDone();
}
}  // namespace

std::string_view EncryptedAsset::GetKey() { return BuildSettings::PACKAGE_KEY; }

void EncryptedAsset::LoadPackage(Component& host, Action onLoadDone) {
  host.StartRoutine(IE_LoadPackage(std::move(onLoadDone)));
}

std::string EncryptedAsset::Unusable(std::string_view cause) {
  return fmt::format("The level package {} is {}", FilePath().string(), cause);
}

bool EncryptedAsset::IsLoaded() { return RunStatic<Opened>().m_DecryptedAsset.has_value(); }

// The pointer leads into the stored map, so no text is copied; it is null both before loading and
// for an unknown name.
const std::string* EncryptedAsset::FindAsset(const std::string& name) {
  const auto& assets = RunStatic<Opened>().m_DecryptedAsset;
  return assets && assets->contains(name) ? &assets->at(name) : nullptr;
}

EncryptedAsset::Assets EncryptedAsset::Unpack(std::string fileBytes) {
  const std::string bytes = FileEncryption::Decrypt(std::move(fileBytes), GetKey());
  // The minimum keeps substr from throwing on a short file: 10 bytes give an empty body, and the
  // check below then fails because 10 bytes cannot start with 32 hex digits. The body is a view
  // into `bytes`, which must outlive it.
  const auto body = std::string_view(bytes).substr(std::min(CheckLength, bytes.size()));
  if (!bytes.starts_with(Crypto::Md5Hex(body))) throw std::runtime_error("its check does not match its body");
  return FromJson<Assets>(body);
}

std::string EncryptedAsset::Pack(const Assets& assets) {
  const std::string body = ToJson(assets);
  // The checksum covers the plain JSON and is enciphered together with it, so Unpack has to
  // decipher before it can compare.
  return FileEncryption::Encrypt(Crypto::Md5Hex(body) + body, GetKey());
}

}  // namespace Encrypted
