#pragma once
#include <filesystem>

#include "engine/Host.h"
#include "engine/json/Archive.h"

namespace Vorn {

/// Throws a JsonError that starts with the file's name.
void ReadContentFile(const std::filesystem::path& file, const Archive::Visitor& visit);
/// The text of that file.
void ReadContentText(std::string_view text, const std::filesystem::path& file, const Archive::Visitor& visit);

template <class T>
T LoadContentFile(const std::filesystem::path& file) {
  T value{};
  ReadContentFile(file, [&](Archive& archive) { archive.Value(value); });
  return value;
}

/// Designer data from content/. Load it while a scene is built: a bad file then ends the app, naming file and field.
template <class T>
T LoadContent(const std::string& name) {
  return LoadContentFile<T>(ThisDevice().resourcesPath / name);
}

}  // namespace Vorn
