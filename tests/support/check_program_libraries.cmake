# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the program loads, at its start, a library that only a module needs (libpq and what it
# brings along, Qt's network library, libcurl and libsecret of calendar publishing), or when the server
# module does not bring libpq itself.
function(libraries_of out file)
    execute_process(COMMAND ldd ${file} OUTPUT_VARIABLE text RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "ldd failed on ${file}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
libraries_of(program ${PROGRAM})
foreach(library libpq libssl libcrypto libkrb5 libgssapi libldap libsasl2 libQt6Network libproxy libgnutls libcurl
        libsecret)
    if(program MATCHES "[ \t/]${library}[.-]")
        message(FATAL_ERROR "${PROGRAM} loads ${library} at its start:\n${program}")
    endif()
endforeach()
libraries_of(module ${MODULE})
if(NOT module MATCHES "libpq\\.so")
    message(FATAL_ERROR "${MODULE} does not link libpq:\n${module}")
endif()
if(module MATCHES "not found")
    message(FATAL_ERROR "${MODULE} has unresolved libraries:\n${module}")
endif()
message(STATUS "the program loads none of the server's libraries")
