# SPDX-License-Identifier: GPL-3.0-or-later
# Steps that run while Ostrel is being installed (included from cmake_install.cmake). They see
# CMAKE_INSTALL_PREFIX and DESTDIR as the install run sets them, so the menu entries and the log name
# the paths of the installed programs, whatever prefix is given to `cmake --install`.
include_guard(GLOBAL)
cmake_policy(VERSION 3.25)

# The menu entries and the log must name absolute paths. CMake copies the files of a relative prefix
# below the current folder (which a script sees as CMAKE_CURRENT_SOURCE_DIR), so the same folder
# goes in front of it here; the prefix "/" arrives as "".
macro(ostrel_absolute_prefix)
    if(NOT CMAKE_INSTALL_PREFIX STREQUAL "" AND NOT IS_ABSOLUTE "${CMAKE_INSTALL_PREFIX}")
        get_filename_component(CMAKE_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}" ABSOLUTE
                               BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        message(STATUS "Installing below ${CMAKE_INSTALL_PREFIX}")
    endif()
endmacro()

# Where a path below the prefix lands now: under DESTDIR when one is given.
function(ostrel_staged out path)
    set(${out} "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${path}" PARENT_SCOPE)
endfunction()

# A path may hold ";" or brackets, which CMake lists split at or hold together: in the lists here they
# are written %3B, %5B and %5D ("%" itself %25), and put back when the log is written.
function(ostrel_escape out text)
    string(REPLACE "%" "%25" text "${text}")
    string(REPLACE ";" "%3B" text "${text}")
    string(REPLACE "[" "%5B" text "${text}")
    string(REPLACE "]" "%5D" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(ostrel_unescape out text)
    string(REPLACE "%5D" "]" text "${text}")
    string(REPLACE "%5B" "[" text "${text}")
    string(REPLACE "%3B" ";" text "${text}")
    string(REPLACE "%25" "%" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A path as a line of the log: a backslash, a line end and a carriage return in it are written \\, \n
# and \r, so that every path is one line.
function(ostrel_log_line out path)
    string(REPLACE "\\" "\\\\" path "${path}")
    string(REPLACE "\n" "\\n" path "${path}")
    string(REPLACE "\r" "\\r" path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

# Remembers which of these folders (and the folders above them, up to the prefix) do not exist yet:
# those are the ones the install makes and the remover may take away again. So is the prefix itself.
function(ostrel_note_new_folders)
    set(new ${OSTREL_NEW_FOLDERS})
    set(new_prefix ${OSTREL_NEW_PREFIX})
    ostrel_log_line(prefix "${CMAKE_INSTALL_PREFIX}")
    ostrel_escape(prefix "${prefix}")
    # Installing again over an installation: the folders the first install made are still ours.
    ostrel_staged(old_log "lib/ostrel/ST6UNST.LOG")
    if(EXISTS "${old_log}")
        file(READ "${old_log}" old_text)
        ostrel_escape(old_text "${old_text}")
        string(REPLACE "\n" ";" old_lines "${old_text}")
        string(LENGTH "${prefix}/" length)
        foreach(line IN LISTS old_lines)
            string(FIND "${line}" "${prefix}/" at)
            if(line STREQUAL prefix)
                set(new_prefix TRUE)
            elseif(at EQUAL 0)
                string(SUBSTRING "${line}" ${length} -1 folder)
                ostrel_unescape(folder "${folder}")
                ostrel_staged(staged "${folder}")
                if(IS_DIRECTORY "${staged}" AND NOT IS_SYMLINK "${staged}" AND NOT "${folder}" IN_LIST new)
                    list(APPEND new "${folder}")
                endif()
            endif()
        endforeach()
    endif()
    if(NOT CMAKE_INSTALL_PREFIX STREQUAL "" AND NOT IS_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
        set(new_prefix TRUE)
    endif()
    foreach(folder IN LISTS ARGN)
        while(NOT folder STREQUAL "" AND NOT folder STREQUAL ".")
            ostrel_staged(staged "${folder}")
            if(NOT IS_DIRECTORY "${staged}" AND NOT "${folder}" IN_LIST new)
                list(APPEND new "${folder}")
            endif()
            get_filename_component(folder "${folder}" DIRECTORY)
        endwhile()
    endforeach()
    set(OSTREL_NEW_FOLDERS ${new} PARENT_SCOPE)
    set(OSTREL_NEW_PREFIX ${new_prefix} PARENT_SCOPE)
endfunction()

# Records a file this script made itself, as file(INSTALL) does for the files it copies.
macro(ostrel_record path)
    message(STATUS "Installing: ${path}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${path}")
endmacro()

# A menu entry from its template: Exec names `program` below the prefix, quoted and escaped the way
# desktop entries want it, so a prefix with blanks or other special characters works.
function(ostrel_menu_entry template name program)
    set(exec "${CMAKE_INSTALL_PREFIX}/${program}")
    foreach(special "\\" "\"" "`" "$")
        string(REPLACE "${special}" "\\${special}" exec "${exec}")
    endforeach()
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\n" "\\n" exec "${exec}")
    string(REPLACE "\r" "\\r" exec "${exec}")
    string(REPLACE "\t" "\\t" exec "${exec}")
    string(REPLACE "%" "%%" exec "${exec}")
    set(OSTREL_EXEC "\"${exec}\"")
    ostrel_staged(target "share/applications/${name}")
    configure_file("${template}" "${target}" @ONLY)
    file(CHMOD "${target}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    ostrel_record("${target}")
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

# bin/ostrel: a relative link to the program in the program folder, so the tree can be moved.
function(ostrel_program_link)
    ostrel_staged(link "bin/ostrel")
    get_filename_component(folder "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(CREATE_LINK "../lib/ostrel/ostrel" "${link}" SYMBOLIC)
    ostrel_record("${link}")
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

# The paths the install recorded, as on the target system (without DESTDIR), escaped. CMake keeps them
# in one list, which a ";" in the prefix splits in the wrong places: the text is cut again where the
# next path below the prefix begins.
function(ostrel_installed_paths out)
    set(head "${CMAKE_INSTALL_PREFIX}/")
    set(text ";${CMAKE_INSTALL_MANIFEST_FILES}")
    if(NOT "$ENV{DESTDIR}" STREQUAL "")
        string(REPLACE ";$ENV{DESTDIR}${head}" ";${head}" text "${text}")
    endif()
    set(paths "")
    while(NOT text STREQUAL "")
        string(SUBSTRING "${text}" 1 -1 text)
        string(FIND "${text}" ";${head}" next)
        if(next EQUAL -1)
            set(path "${text}")
            set(text "")
        else()
            string(SUBSTRING "${text}" 0 ${next} path)
            string(SUBSTRING "${text}" ${next} -1 text)
        endif()
        if(NOT path STREQUAL "")
            ostrel_escape(path "${path}")
            list(APPEND paths "${path}")
        endif()
    endwhile()
    set(${out} ${paths} PARENT_SCOPE)
endfunction()

# ST6UNST.LOG in the program folder: every installed path as it is on the target system (without
# DESTDIR), one a line (see ostrel_log_line): the log itself first (the remover learns the prefix from it before it removes
# anything), the files, then the folders the install made, deepest first, and last the prefix when the
# install made it.
function(ostrel_install_log)
    ostrel_staged(log "lib/ostrel/ST6UNST.LOG")
    ostrel_escape(self "${CMAKE_INSTALL_PREFIX}/lib/ostrel/ST6UNST.LOG")
    ostrel_installed_paths(paths)
    set(files "")
    foreach(path IN LISTS paths)
        # Folders appear below, and only when the install made them.
        ostrel_unescape(plain "${path}")
        set(staged "$ENV{DESTDIR}${plain}")
        if(IS_DIRECTORY "${staged}" AND NOT IS_SYMLINK "${staged}")
            continue()
        endif()
        if(NOT path STREQUAL self)
            list(APPEND files "${path}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES files)
    list(SORT files)
    set(lines "${self}" ${files})
    # A folder sorts after the folders above it, so a descending sort puts the deepest first.
    set(folders ${OSTREL_NEW_FOLDERS})
    list(SORT folders ORDER DESCENDING)
    ostrel_escape(prefix "${CMAKE_INSTALL_PREFIX}")
    foreach(folder IN LISTS folders)
        list(APPEND lines "${prefix}/${folder}")
    endforeach()
    if(OSTREL_NEW_PREFIX)
        list(APPEND lines "${prefix}")
    endif()
    set(text "")
    foreach(line IN LISTS lines)
        ostrel_unescape(line "${line}")
        ostrel_log_line(line "${line}")
        string(APPEND text "${line}\n")
    endforeach()
    file(WRITE "${log}" "${text}")
    ostrel_record("${log}")
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
