#pragma once
#include "engine/Host.h"
#include "engine/base/Files.h"
#include "engine/draw/Bitmap.h"

namespace Vorn {

/// Pictures from the resources folder, by their path without an ending.
class ILoadResourceService {
 public:
  virtual ~ILoadResourceService() = default;
  virtual std::optional<Bitmap> LoadTexture2D(const std::string& path) const = 0;

 protected:
  static std::optional<Bitmap> Decode(const std::string& path, const char* ending) {
    const auto bytes = path.empty() ? std::nullopt : ReadFile(ThisDevice().resourcesPath / (path + ending));
    return bytes ? Bitmap::FromPng(*bytes) : std::nullopt;
  }
};

/// From a file of raw bytes.
class BinaryLoadResource : public ILoadResourceService {
 public:
  std::optional<Bitmap> LoadTexture2D(const std::string& path) const override { return Decode(path, ".bytes"); }
};

class EngineLoadResource : public ILoadResourceService {
 public:
  std::optional<Bitmap> LoadTexture2D(const std::string& path) const override { return Decode(path, ".png"); }
};

}  // namespace Vorn
