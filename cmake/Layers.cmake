# Shared compile settings and the helper that turns a source folder into a layer library.

# Strict floating point: no fast-math and no fused contractions, so a seed gives the same
# season or kick on every build.
set(BRV_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# The fuzz preset builds with clang, whose extra warnings say nothing about the readers it tests.
option(BRV_WARNINGS_AS_ERRORS "Fail the build on a warning" ON)
if(BRV_WARNINGS_AS_ERRORS)
  list(APPEND BRV_WARNINGS -Werror)
endif()
set(BRV_FP_FLAGS -ffp-contract=off -fno-fast-math)

function(brv_compile_options target)
  target_compile_options(${target} PRIVATE ${BRV_WARNINGS} ${BRV_FP_FLAGS})
endfunction()

# brv_layer(NAME name DIR folder DEPS targets...)
# Every .cpp below the folder belongs to the layer; headers are included as "layer/...".
function(brv_layer)
  cmake_parse_arguments(L "" "NAME;DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${L_DIR}/*.cpp)
  if(NOT sources)
    add_library(${L_NAME} INTERFACE)
    target_include_directories(${L_NAME} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${L_NAME} INTERFACE ${L_DEPS})
    return()
  endif()
  add_library(${L_NAME} STATIC ${sources})
  target_include_directories(${L_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${L_NAME} PUBLIC ${L_DEPS})
  brv_compile_options(${L_NAME})
endfunction()
