# Headers that nearly every file reads and that never change.
set(KIRAMO_COMMON_HEADERS
    <algorithm> <coroutine> <filesystem> <functional> <map> <memory> <optional> <string> <unordered_map> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# add_layer(<target> FOLDERS <folder>...) makes a library of every source file in those folders of src/.
#
# src/ itself is on no include path. Each layer gets a folder of links to its own folders instead, and sees those of
# the layers it links, so an include that points the wrong way does not compile.
function(add_layer target)
    cmake_parse_arguments(LAYER "" "" FOLDERS ${ARGN})
    set(links ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${links})
    add_library(${target} STATIC)
    foreach(folder ${LAYER_FOLDERS})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${links}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${links})
    target_precompile_headers(${target} PRIVATE ${KIRAMO_COMMON_HEADERS})
endfunction()
