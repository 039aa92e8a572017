# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file breaks the layers: shell/ and store/ include no feature
# folder (the application's screen table is the one place that knows them
# all), and no logic file of the core includes a shell/ header.
set(features "projects|users|tasks|timeframes|schedules|reminders")
file(GLOB lower ${SRC}/shell/* ${SRC}/store/*)
foreach(file IN LISTS lower)
    file(STRINGS ${file} hits REGEX "#include +\"(${features})/")
    if(hits)
        message(FATAL_ERROR "${file} includes a feature header: ${hits}")
    endif()
endforeach()
file(GLOB logic ${SRC}/*/*.cpp ${SRC}/*/*.hpp)
list(FILTER logic EXCLUDE REGEX "/(frm|mdi|qt)[^/]*\\.(cpp|hpp)$")
list(FILTER logic EXCLUDE REGEX "/src/(app|uninstall|shell)/")
foreach(file IN LISTS logic)
    file(STRINGS ${file} hits REGEX "#include +\"shell/")
    if(hits)
        message(FATAL_ERROR "${file} is logic but includes a shell header: ${hits}")
    endif()
endforeach()
message(STATUS "layers hold")
