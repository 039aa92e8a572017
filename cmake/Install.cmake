# SPDX-License-Identifier: GPL-3.0-or-later
# The remover, the install rules (cmake --install) and the Debian package (cpack -G DEB).
#
# Layout below the prefix: the program folder lib/ostrel holds ostrel, Uninstall, the remover
# ST6UNST.EXE (lib/ostrel also stands for the system folder), the install log ST6UNST.LOG and, in
# modules/, the modules the program loads when it needs them (cmake/Modules.cmake, which installs them);
# bin/ostrel links to the program; share/ holds the menu entries, the AppStream metadata, the icons,
# the help pages, the manual pages and, in doc/ostrel, the copyright file and the changelog.
#
# Two components: "Program" is the planner itself, "Uninstaller" is Uninstall, the remover, the
# "Uninstall Ostrel" menu entry and the log. `cmake --install` installs both. The Debian package holds
# only "Program": there the package manager owns the files and `apt-get remove` takes them away.
#
# ST6UNST.LOG names the paths as they are on the target system, also when DESTDIR stages the install
# elsewhere. The remover trusts a log only where it lists itself, so a staged tree's log removes
# nothing until the tree sits at its prefix.

if(NOT TARGET Uninstall)
    return()
endif()

add_executable(ostrel_remover ${OSTREL_SRC}/uninstall/remover/main.cpp ${OSTREL_SRC}/uninstall/remover/removal.cpp)
set_target_properties(ostrel_remover PROPERTIES OUTPUT_NAME ST6UNST SUFFIX .EXE AUTOMOC OFF)
set_target_properties(Uninstall PROPERTIES AUTOMOC OFF)
target_compile_options(ostrel_remover PRIVATE ${OSTREL_WARNINGS})

if(NOT PROJECT_IS_TOP_LEVEL OR NOT TARGET ostrel)
    return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Documents.cmake)

set(OSTREL_ICON_SIZES 16 22 24 32 48 64 128 256)
set(OSTREL_INSTALL_FOLDERS bin lib/ostrel ${OSTREL_MODULE_INSTALL_DIR} share/applications share/ostrel/help share/metainfo share/man/man1
    share/doc/ostrel share/icons/hicolor/scalable/apps)
# The guide in the other languages, each with its pictures.
foreach(language IN ITEMS de fr es)
    list(APPEND OSTREL_INSTALL_FOLDERS share/ostrel/help/${language})
endforeach()
foreach(size IN LISTS OSTREL_ICON_SIZES)
    list(APPEND OSTREL_INSTALL_FOLDERS share/icons/hicolor/${size}x${size}/apps)
endforeach()
# Folders the install makes are 0755 whatever the umask of the one who builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(OSTREL_INSTALL_STEPS "include(\"${CMAKE_CURRENT_LIST_DIR}/InstallSteps.cmake\")")

# First of all, for every component: a relative prefix means one below the folder the install runs in.
install(CODE "${OSTREL_INSTALL_STEPS}\nostrel_absolute_prefix()" ALL_COMPONENTS)

# Before anything is copied, note which folders are new: the log lists only those.
install(CODE "${OSTREL_INSTALL_STEPS}\nostrel_note_new_folders(${OSTREL_INSTALL_FOLDERS})"
        COMPONENT Uninstaller)

install(TARGETS ostrel DESTINATION lib/ostrel COMPONENT Program)
ostrel_install_modules()
install(CODE "${OSTREL_INSTALL_STEPS}\nostrel_program_link()" COMPONENT Program)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/help/ DESTINATION share/ostrel/help COMPONENT Program)
foreach(size IN LISTS OSTREL_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${size}/ostrel.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps COMPONENT Program)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/scalable/ostrel.svg DESTINATION share/icons/hicolor/scalable/apps
        COMPONENT Program)
install(CODE "${OSTREL_INSTALL_STEPS}
ostrel_menu_entry(\"${PROJECT_SOURCE_DIR}/resources/org.ostrel.Ostrel.desktop.in\" org.ostrel.Ostrel.desktop lib/ostrel/ostrel)"
        COMPONENT Program)
install(FILES ${PROJECT_SOURCE_DIR}/resources/org.ostrel.Ostrel.metainfo.xml DESTINATION share/metainfo
        COMPONENT Program)
install(FILES ${OSTREL_DOCUMENTS}/ostrel.1.gz DESTINATION share/man/man1 COMPONENT Program)
install(FILES ${OSTREL_DOCUMENTS}/copyright ${OSTREL_DOCUMENTS}/changelog.gz DESTINATION share/doc/ostrel
        COMPONENT Program)

install(TARGETS Uninstall ostrel_remover DESTINATION lib/ostrel COMPONENT Uninstaller)
install(FILES ${OSTREL_DOCUMENTS}/Uninstall.1.gz DESTINATION share/man/man1 COMPONENT Uninstaller)
install(CODE "${OSTREL_INSTALL_STEPS}
ostrel_menu_entry(\"${PROJECT_SOURCE_DIR}/resources/ostrel-uninstall.desktop.in\" ostrel-uninstall.desktop lib/ostrel/Uninstall)
ostrel_install_log()"
        COMPONENT Uninstaller)

set(CPACK_PACKAGE_NAME ostrel)
set(CPACK_PACKAGE_VENDOR Ostrel)
set(CPACK_PACKAGE_CONTACT "${OSTREL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${OSTREL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${OSTREL_HOMEPAGE}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop planner for projects, time frames and reminders")
set(CPACK_PACKAGE_DESCRIPTION "Ostrel keeps projects broken down into task trees, activities,
weekly and single-date time frames and reminders for several people in one
local database, lays each project's tasks into its time frames and shows
daily and weekly schedules, late tasks and reminder alerts.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Program;/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its window-system plugins at run time, so no library dependency names them: X11 and
# Wayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland")
# Qt's own texts (file dialogs, message box buttons) in the languages Ostrel speaks.
# The system's certificate store, against which a calendar server's certificate is checked.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, qt6-translations-l10n, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
