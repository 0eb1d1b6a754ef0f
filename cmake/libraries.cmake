# All of these are Debian packages: see tools/packages.txt.
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet openal freetype2 fontconfig sqlite3 stb)
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What only the engine layer may use.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_HEADERS})
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::ENGINE nlohmann_json::nlohmann_json Recast Detour DetourCrowd DetourTileCache)
