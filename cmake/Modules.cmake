# Shared compile options and the helper that turns an engine folder into a library.

function(halcyra_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(HALCYRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # glm's experimental extensions (quaternion helpers, component-wise functions).
  target_compile_definitions(${target} PUBLIC GLM_ENABLE_EXPERIMENTAL GLM_FORCE_SILENT_WARNINGS)
endfunction()

if(HALCYRA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(HALCYRA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "HALCYRA_FUZZ needs clang with libFuzzer (the Debian package clang); "
                        "this build uses ${CMAKE_CXX_COMPILER_ID}. Configure with: cmake --preset fuzz")
  endif()
  # Coverage feedback for libFuzzer from every library a fuzz target links; the targets
  # themselves link the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

set(HALCYRA_ENGINE_MODULES "" CACHE INTERNAL "")

# halcyra_engine_module(NAME n DIRS folder... DEPS target...) builds engine_<n> from the
# .cpp files of the folders. A module whose folders hold no sources yet is an interface
# library, so the build stays whole while a subsystem is being written.
function(halcyra_engine_module)
  cmake_parse_arguments(M "" "NAME" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS M_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(target engine_${M_NAME})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS})
    halcyra_target_options(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
  set(HALCYRA_ENGINE_MODULES ${HALCYRA_ENGINE_MODULES} ${target} CACHE INTERNAL "")
endfunction()
