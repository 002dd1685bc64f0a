# Every library comes from a Debian package; scripts/setup installs them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(Screen REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image glesv2 imgui)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)

# Recast ships no CMake package.
add_library(Navigation INTERFACE)
foreach(name DetourCrowd Detour Recast)
  find_library(${name}_LIBRARY ${name} REQUIRED)
  target_link_libraries(Navigation INTERFACE ${${name}_LIBRARY})
endforeach()
