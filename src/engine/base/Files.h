#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Replaces the file whole or not at all, making its folder if need be.
[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Vorn
