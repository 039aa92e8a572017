# SPDX-License-Identifier: GPL-3.0-or-later
# Uninstall and its remover link nothing of Ostrel; their logic is compiled into the core tests here.
target_sources(core_tests PRIVATE ${PROJECT_SOURCE_DIR}/src/uninstall/command.cpp
                                  ${PROJECT_SOURCE_DIR}/src/uninstall/remover/removal.cpp)

# Installing from the build tree and removing it again, end to end.
if(TARGET ostrel AND TARGET ostrel_remover AND PROJECT_IS_TOP_LEVEL)
    add_test(NAME install.uninstall COMMAND bash ${OSTREL_TESTS}/uninstall/install_test.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(install.uninstall PROPERTIES TIMEOUT 120)
endif()

# The Debian package, made by cpack from this build tree (the Debug tree in scripts/test: the check
# is about the package's contents and dependencies, which do not depend on the build type). It runs
# alone because cpack first checks that the tree is built.
if(TARGET ostrel AND PROJECT_IS_TOP_LEVEL)
    add_test(NAME install.debian_package COMMAND bash ${OSTREL_TESTS}/uninstall/package_test.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(install.debian_package PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endif()
