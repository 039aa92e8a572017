# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line, the names its windows go by and its desktop metadata.
target_compile_definitions(core_tests PRIVATE OSTREL_VERSION="${PROJECT_VERSION}")
target_compile_definitions(ui_tests PRIVATE OSTREL_RESOURCES="${PROJECT_SOURCE_DIR}/resources")

# The desktop entries and the AppStream metadata as they are installed, checked by the desktop's own
# validators.
if(TARGET ostrel AND PROJECT_IS_TOP_LEVEL)
    add_test(NAME install.desktop_metadata
             COMMAND bash ${OSTREL_TESTS}/app/metadata_test.sh ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
    set_tests_properties(install.desktop_metadata PROPERTIES TIMEOUT 120)
endif()

# The single-instance test starts the program itself beside the one it runs.
if(TARGET ostrel)
    target_compile_definitions(ui_tests PRIVATE OSTREL_PROGRAM="$<TARGET_FILE:ostrel>")
    add_dependencies(ui_tests ostrel)
endif()

# The program on a Wayland compositor of the test's own.
if(TARGET ostrel)
    add_executable(wayland_session ${OSTREL_TESTS}/app/wayland_session.cpp)
    target_include_directories(wayland_session PRIVATE ${OSTREL_TESTS})
    target_link_libraries(wayland_session PRIVATE ostrel_app Qt6::Test)
    target_compile_options(wayland_session PRIVATE ${OSTREL_WARNINGS})
    target_compile_definitions(wayland_session PRIVATE OSTREL_PROGRAM="$<TARGET_FILE:ostrel>")
    add_dependencies(wayland_session ostrel)
    add_test(NAME wayland.session
             COMMAND bash ${OSTREL_TESTS}/app/wayland_test.sh $<TARGET_FILE:wayland_session> $<TARGET_FILE:ostrel>)
    set_tests_properties(wayland.session PROPERTIES TIMEOUT 180)
endif()
