# SPDX-License-Identifier: GPL-3.0-or-later
# Loadable modules: parts of Ostrel that need large libraries are built apart from the program and
# loaded (store/module.hpp) only when they are first needed, so that a start that needs none of them
# loads and relocates none of their libraries.
#
#   ostrel_add_module(NAME SOURCES file... [LIBRARIES target...])
#
# builds NAME.so into ${PROJECT_BINARY_DIR}/modules, where the programs of the build tree find it
# beside themselves, and installs it (component Program, so into the Debian package too) into
# lib/ostrel/modules beside the installed program. A module
# exports plain C functions (mark them [[gnu::visibility("default")]]) and links only the libraries it
# needs itself: never ostrel_core. What it uses of the core (DbError, the schema) it takes from the
# program that loads it: every program that links ostrel_core exports the core's symbols for that, so
# that a module's exceptions are the core's own types.
include_guard(GLOBAL)

set(OSTREL_MODULE_OUTPUT_DIR ${PROJECT_BINARY_DIR}/modules)
set(OSTREL_MODULE_INSTALL_DIR lib/ostrel/modules)
# Where an installed program looks when it finds no modules/ beside itself.
set(OSTREL_MODULE_DIR ${CMAKE_INSTALL_PREFIX}/${OSTREL_MODULE_INSTALL_DIR})

function(ostrel_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBRARIES")
    if(NOT ARG_SOURCES)
        message(FATAL_ERROR "ostrel_add_module(${name}): no SOURCES")
    endif()
    add_library(${name} MODULE ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    target_include_directories(${name} PRIVATE ${OSTREL_SRC})
    target_compile_options(${name} PRIVATE ${OSTREL_WARNINGS})
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX .so AUTOMOC OFF
        LIBRARY_OUTPUT_DIRECTORY ${OSTREL_MODULE_OUTPUT_DIR})
    if(ARG_LIBRARIES MATCHES "ostrel_core|ostrel_ui|ostrel_app")
        message(FATAL_ERROR "ostrel_add_module(${name}): a module takes the core from the program, not a copy of its own")
    endif()
    # Built with the core, so that every program and test of the tree finds it.
    if(TARGET ostrel_core)
        add_dependencies(ostrel_core ${name})
    endif()
    # Installed in its place among the install rules (cmake/Install.cmake), which note the folders
    # the install makes before anything is copied.
    get_property(ready GLOBAL PROPERTY OSTREL_MODULES_INSTALL_READY)
    if(ready)
        ostrel_install_module(${name})
    else()
        set_property(GLOBAL APPEND PROPERTY OSTREL_MODULES ${name})
    endif()
endfunction()

function(ostrel_install_module name)
    # A module is read, never run: 0644, as the Debian policy wants shared objects.
    install(TARGETS ${name} LIBRARY DESTINATION ${OSTREL_MODULE_INSTALL_DIR} COMPONENT Program
            PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

# From here on a module is installed as it is added; those added so far now.
function(ostrel_install_modules)
    set_property(GLOBAL PROPERTY OSTREL_MODULES_INSTALL_READY TRUE)
    get_property(modules GLOBAL PROPERTY OSTREL_MODULES)
    foreach(name IN LISTS modules)
        ostrel_install_module(${name})
    endforeach()
endfunction()
