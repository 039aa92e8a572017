# Uninstall and its remover link nothing of Ostrel; their logic is compiled into the core tests here.
target_sources(core_tests PRIVATE ${PROJECT_SOURCE_DIR}/src/uninstall/command.cpp
                                  ${PROJECT_SOURCE_DIR}/src/uninstall/remover/removal.cpp)

# Installing from the build tree and removing it again, end to end.
if(TARGET ostrel AND TARGET ostrel_remover AND PROJECT_IS_TOP_LEVEL)
    add_test(NAME install.uninstall COMMAND bash ${OSTREL_TESTS}/uninstall/install_test.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(install.uninstall PROPERTIES TIMEOUT 120)
endif()
