/*
 * Reads designer data in the strict Content style. Both ways in end in ReadContentText, which puts
 * the file before the path and problem of a JsonError; other exceptions pass unchanged.
 */
#include "engine/json/Content.h"

#include "engine/base/Files.h"

namespace Vorn {

void ReadContentFile(const std::filesystem::path& file, const Archive::Visitor& visit) {
  const auto text = ReadFile(file);
  if (!text) throw JsonError(file.string() + ": the file is missing");
  ReadContentText(*text, file, visit);
}

void ReadContentText(std::string_view text, const std::filesystem::path& file, const Archive::Visitor& visit) {
  try {
    Archive::Read(text, JsonStyle::Content, visit);
  } catch (const JsonError& error) {
    throw JsonError(file.string() + ": " + error.what());
  }
}

}  // namespace Vorn
