# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line.
target_compile_definitions(core_tests PRIVATE OSTREL_VERSION="${PROJECT_VERSION}")
