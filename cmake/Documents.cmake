# SPDX-License-Identifier: GPL-3.0-or-later
# The documents that go with the programs: the manual pages, and the Debian copyright file and
# changelog, made from their sources in resources/ into ${OSTREL_DOCUMENTS}. The pages and the
# changelog are compressed as Debian wants them: the most, and without a name or time stamp.

set(OSTREL_MAINTAINER "Ostrel developers <noreply@ostrel.org>"
    CACHE STRING "Who maintains the package: a name and a mail address, as in the Maintainer field")
set(OSTREL_HOMEPAGE "https://ostrel.org/" CACHE STRING "The project's web address")
# The day of this version's release; the changelog and the AppStream metadata name it too.
set(OSTREL_RELEASE_DATE 2026-12-18)

set(OSTREL_DOCUMENTS ${PROJECT_BINARY_DIR}/documents)
configure_file(${PROJECT_SOURCE_DIR}/resources/man/ostrel.1.in ${OSTREL_DOCUMENTS}/ostrel.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/man/Uninstall.1.in ${OSTREL_DOCUMENTS}/Uninstall.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${OSTREL_DOCUMENTS}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/copyright.in ${OSTREL_DOCUMENTS}/copyright @ONLY)

find_program(OSTREL_GZIP gzip REQUIRED)
set(compressed "")
foreach(name ostrel.1 Uninstall.1 changelog)
    add_custom_command(OUTPUT ${OSTREL_DOCUMENTS}/${name}.gz
        COMMAND ${OSTREL_GZIP} -9 -n -f -k ${OSTREL_DOCUMENTS}/${name}
        DEPENDS ${OSTREL_DOCUMENTS}/${name}
        COMMENT "Compressing ${name}" VERBATIM)
    list(APPEND compressed ${OSTREL_DOCUMENTS}/${name}.gz)
endforeach()
add_custom_target(ostrel_documents ALL DEPENDS ${compressed})
