set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(NIVARO_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(NIVARO_FUZZ "Build nivaro-fuzz, which needs clang" OFF)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Games compare floats for equality, so no operation may be fused or reordered.
add_compile_options(-g1 -ffp-contract=off -fno-semantic-interposition)
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Rule records name only the fields that differ from their defaults.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 sees overlapping copies in plain std::string concatenation.
    add_compile_options(-Wno-restrict)
endif()

set(NIVARO_SANITIZER_OPTIONS -O0 -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
if(NIVARO_SANITIZE)
    add_compile_options(${NIVARO_SANITIZER_OPTIONS} -fsanitize=${NIVARO_SANITIZE})
    add_link_options(-fsanitize=${NIVARO_SANITIZE})
else()
    add_compile_options(-O2)
endif()

if(NIVARO_FUZZ)
    add_compile_options(-O1 -fsanitize=fuzzer-no-link)
endif()

# Sets `result` to every source file below the given folders.
function(nivaro_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
