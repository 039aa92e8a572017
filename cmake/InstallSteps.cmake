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

# Remembers which of these folders (and the folders above them, up to the prefix) do not exist yet:
# those are the ones the install makes and the remover may take away again.
function(ostrel_note_new_folders)
    set(new ${OSTREL_NEW_FOLDERS})
    # Installing again over an installation: the folders the first install made are still ours.
    ostrel_staged(old_log "lib/ostrel/ST6UNST.LOG")
    if(EXISTS "${old_log}")
        file(STRINGS "${old_log}" old_lines)
        string(LENGTH "${CMAKE_INSTALL_PREFIX}/" length)
        foreach(line IN LISTS old_lines)
            string(FIND "${line}" "${CMAKE_INSTALL_PREFIX}/" at)
            if(at EQUAL 0)
                string(SUBSTRING "${line}" ${length} -1 folder)
                ostrel_staged(staged "${folder}")
                if(IS_DIRECTORY "${staged}" AND NOT IS_SYMLINK "${staged}" AND NOT "${folder}" IN_LIST new)
                    list(APPEND new "${folder}")
                endif()
            endif()
        endforeach()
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
    string(REPLACE "%" "%%" exec "${exec}")
    set(OSTREL_EXEC "\"${exec}\"")
    ostrel_staged(target "share/applications/${name}")
    configure_file("${template}" "${target}" @ONLY)
    file(CHMOD "${target}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    ostrel_record("${target}")
    set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} PARENT_SCOPE)
endfunction()

# bin/ostrel: a relative link to the program in the program folder, so the tree can be moved.
function(ostrel_program_link)
    ostrel_staged(link "bin/ostrel")
    get_filename_component(folder "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(CREATE_LINK "../lib/ostrel/ostrel" "${link}" SYMBOLIC)
    ostrel_record("${link}")
    set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} PARENT_SCOPE)
endfunction()

# ST6UNST.LOG in the program folder: every installed path as it is on the target system (without
# DESTDIR), one a line: the files, the log itself, then the folders the install made, deepest first.
function(ostrel_install_log)
    ostrel_staged(log "lib/ostrel/ST6UNST.LOG")
    set(lines "")
    foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
        # Folders appear below, and only when the install made them.
        if(IS_DIRECTORY "${file}" AND NOT IS_SYMLINK "${file}")
            continue()
        endif()
        if(NOT "$ENV{DESTDIR}" STREQUAL "")
            string(LENGTH "$ENV{DESTDIR}" length)
            string(SUBSTRING "${file}" 0 ${length} head)
            if(head STREQUAL "$ENV{DESTDIR}")
                string(SUBSTRING "${file}" ${length} -1 file)
            endif()
        endif()
        if(NOT file STREQUAL "${CMAKE_INSTALL_PREFIX}/lib/ostrel/ST6UNST.LOG")
            list(APPEND lines "${file}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES lines)
    list(SORT lines)
    list(APPEND lines "${CMAKE_INSTALL_PREFIX}/lib/ostrel/ST6UNST.LOG")
    # A folder sorts after the folders above it, so a descending sort puts the deepest first.
    set(folders ${OSTREL_NEW_FOLDERS})
    list(SORT folders ORDER DESCENDING)
    foreach(folder IN LISTS folders)
        list(APPEND lines "${CMAKE_INSTALL_PREFIX}/${folder}")
    endforeach()
    list(JOIN lines "\n" text)
    file(WRITE "${log}" "${text}\n")
    ostrel_record("${log}")
    set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} PARENT_SCOPE)
endfunction()
