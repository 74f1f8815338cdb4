# Third-party libraries, all from Debian packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(LIBCURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# The window front end (engine/render): SDL2 with its font and picture libraries.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
# Tests only: Debian builds cpp-httplib as a shared library (its flags must match it).
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# Recast/Detour ship no CMake or pkg-config files: find them by name.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

add_library(hotel_deps INTERFACE)
add_library(hotel::deps ALIAS hotel_deps)
target_include_directories(hotel_deps INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(hotel_deps INTERFACE
    Threads::Threads SQLite::SQLite3 nlohmann_json::nlohmann_json
    PkgConfig::LIBZIP PkgConfig::LIBCURL PkgConfig::PUGIXML PkgConfig::LUA PkgConfig::SODIUM
    ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
