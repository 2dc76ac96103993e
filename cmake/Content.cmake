# Puts the designer data beside the programs: the levels checked and packed, the rest as it is.
add_executable(pelto-pack src/app/PackMain.cpp)
target_link_libraries(pelto-pack PRIVATE game)

file(GLOB level_files CONFIGURE_DEPENDS content/levels/*.json)
file(GLOB resource_files CONFIGURE_DEPENDS content/*.json)
set(package ${PROJECT_BINARY_DIR}/streaming/EncryptedAsset/encrypted.encr)
set(resources ${PROJECT_BINARY_DIR}/resources)

add_custom_command(OUTPUT ${package}
  COMMAND pelto-pack ${PROJECT_SOURCE_DIR}/content ${package}
  DEPENDS pelto-pack ${level_files} content/levels content/game.json
  COMMENT "Checking and packing the levels")
add_custom_command(OUTPUT ${resources}.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${resources}
  COMMAND ${CMAKE_COMMAND} -E copy ${resource_files} ${resources}
  COMMAND ${CMAKE_COMMAND} -E touch ${resources}.stamp
  DEPENDS ${resource_files}
  COMMENT "Copying the content")
add_custom_target(content DEPENDS ${package} ${resources}.stamp)
