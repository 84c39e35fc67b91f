# Fails when a C++ file of the project differs from what clang-format makes of it.
# Run as: cmake -DROOT=<source dir> -DCLANG_FORMAT=<program> -P CheckFormat.cmake
file(GLOB_RECURSE files ${ROOT}/src/*.hpp ${ROOT}/src/*.cpp ${ROOT}/tests/*.hpp
     ${ROOT}/tests/*.cpp ${ROOT}/bench/*.hpp ${ROOT}/bench/*.cpp ${ROOT}/tools/*.hpp
     ${ROOT}/tools/*.cpp)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                RESULT_VARIABLE result ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  string(REGEX MATCHALL "[^\n]*error: code should be clang-formatted[^\n]*" lines "${out}")
  list(JOIN lines "\n" shown)
  message(FATAL_ERROR "clang-format would change these files (run ./run format):\n${shown}")
endif()
list(LENGTH files count)
message(STATUS "clang-format agrees with ${count} files")
