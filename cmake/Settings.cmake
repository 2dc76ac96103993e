# Every build setting. The defaults are for development: set your own for a release, with -D or in a preset.
# Saves and packages made under one set of secrets cannot be read under another.
set(PELTO_STORE_VALUE_PASSWORD "5f0c9a7be1d34862a7c41e90b3d658f2" CACHE STRING "Encrypted store: value password, 32 hex digits")
set(PELTO_STORE_KEY_PASSWORD "c81d4e6a09b7452f9e3a70d15c28f6b4" CACHE STRING "Encrypted store: key-name password, 32 hex digits")
set(PELTO_STORE_SALT "3a91c5070e6bd248" CACHE STRING "Encrypted store: derivation salt, 8 bytes in hex")
set(PELTO_PACKAGE_KEY "PeltoDevelopmentPackageKeyLemons" CACHE STRING "Level package: cipher key, 32 letters")
set(PELTO_SUPPORT_LOG_KEY "PeltoDevelopmentSupportKeyMelons" CACHE STRING "Support log: cipher key, 32 characters")
set(PELTO_ATTRIBUTION_TOKEN_ANDROID "devandroid01" CACHE STRING "Attribution service: app token on Android")
set(PELTO_ATTRIBUTION_TOKEN_IOS "devios000001" CACHE STRING "Attribution service: app token on iOS")
set(PELTO_CHAT_WEBHOOK "https://chat.pelto.invalid/webhooks/development" CACHE STRING "Where feedback reports are posted")
set(PELTO_SHEET_HOST "https://sheets.pelto.invalid" CACHE STRING "The service that publishes spreadsheets")
set(PELTO_SHEET_PROXY_HOST "https://functions.pelto.invalid" CACHE STRING "The service that reads private spreadsheets")
set(PELTO_SHEET_PROXY_TOKEN "devSheetToken1" CACHE STRING "Its access token, 14 letters and digits")
set(PELTO_CONSOLE_CODE_OFFSET "73915" CACHE STRING "QA console: the number from which the day's access code is made")

set(PELTO_TEXT_FONT "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf" CACHE FILEPATH "The font of all text")
set(PELTO_EMOJI_FONT "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf" CACHE FILEPATH "The colour emoji font")

# Each PELTO_SOME_NAME above becomes BuildSettings::SOME_NAME in <BuildSettings.h>.
set(constants "inline constexpr std::string_view VERSION = \"${PROJECT_VERSION}\";\n")
get_cmake_property(names CACHE_VARIABLES)
list(FILTER names INCLUDE REGEX "^PELTO_")
foreach(name IN LISTS names)
  string(SUBSTRING ${name} 6 -1 constant)
  string(APPEND constants "inline constexpr std::string_view ${constant} = R\"setting(${${name}})setting\";\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY CONTENT
     "#pragma once\n#include <string_view>\nnamespace Vorn::BuildSettings {\n@constants@}\n")
