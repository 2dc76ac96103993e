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
  static bool IsLoaded();
  /// Nothing before the package is open, or when it has no such asset.
  template <class T>
  static std::optional<T> LoadAsset(const std::string& fileNameWithExtension) {
    const std::string* text = FindAsset(fileNameWithExtension);
    return text ? std::optional(Vorn::FromJson<T>(*text)) : std::nullopt;
  }
  static std::string_view GetKey();

  /// For the build: the bytes of the package file.
  static std::string Pack(const Assets& assets);

 private:
  static const std::string* FindAsset(const std::string& name);
};

using EncryptedAssetModule = EncryptedAsset;

}  // namespace Encrypted
