#pragma once
#include "engine/json/Archive.h"
#include "engine/scene/Component.h"

namespace Encrypted {

/// The enciphered package that carries the level list.
class EncryptedAsset {
 public:
  /// Under the streaming-assets folder.
  static constexpr const char* Path = "EncryptedAsset/encrypted.encr";
  /// Each asset's JSON text, by its name.
  using Assets = std::map<std::string, std::string>;

  /// Opens it, once a run, in a routine of `host`. A missing or damaged package ends the app.
  static void LoadPackage(Vorn::Component& host, Vorn::Action onLoadDone);
  /// The error of a package that cannot be used: `cause` is "missing", or "damaged: " and how.
  static std::string Unusable(std::string_view cause);
  static bool IsLoaded();
  /// Nothing before the package is open, or when it has no such asset. An asset that does not parse throws.
  template <class T>
  static std::optional<T> LoadAsset(const std::string& fileNameWithExtension) {
    const std::string* text = FindAsset(fileNameWithExtension);
    if (!text) return std::nullopt;
    try {
      return Vorn::FromJson<T>(*text);
    } catch (const Vorn::JsonError& error) {
      throw std::runtime_error(Unusable("damaged: " + fileNameWithExtension + ": " + error.what()));
    }
  }
  static std::string_view GetKey();

  /// For the build: the bytes of the package file.
  static std::string Pack(const Assets& assets);
  /// The assets of a package file. Throws the cause when the bytes are not a package.
  static Assets Unpack(std::string fileBytes);

 private:
  static const std::string* FindAsset(const std::string& name);
};

using EncryptedAssetModule = EncryptedAsset;

}  // namespace Encrypted
