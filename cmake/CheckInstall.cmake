# Installs the game into a scratch prefix, checks what the desktop needs, then starts the
# installed copy from the root folder, with no assets folder named and an empty data folder,
# for one season of automatic play with no window.
# Run as: cmake -DBUILD=<build dir> -DWORK=<scratch dir> -DAPP_ID=<id>
#               [-DVALIDATE=<desktop-file-validate>] -P CheckInstall.cmake
set(prefix "${WORK}/prefix")
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(entry "${prefix}/share/applications/${APP_ID}.desktop")
foreach(file bin/football-career share/applications/${APP_ID}.desktop
             share/icons/hicolor/scalable/apps/${APP_ID}.svg
             share/icons/hicolor/256x256/apps/${APP_ID}.png)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the installation has no ${file}")
  endif()
endforeach()
file(STRINGS "${entry}" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=\"${prefix}/bin/football-career\"")
  message(FATAL_ERROR "the desktop entry does not start the installed game: ${exec}")
endif()
if(VALIDATE)
  execute_process(COMMAND "${VALIDATE}" "${entry}" RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate objects to the desktop entry:\n${out}")
  endif()
endif()

# BRV_ASSETS would let the game read the source tree's assets instead of its own.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=BRV_ASSETS "${prefix}/bin/football-career"
                        --headless --scene AutoPlay --seasons 1 --seed 1 --data-dir "${WORK}/data"
                WORKING_DIRECTORY / RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${result}):\n${out}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "the installed game played a season from /")
