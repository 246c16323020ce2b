# Portable parts of the application shell, compiled by both toolchains and
# tested natively. Included from app/CMakeLists.txt.
velunia_library(velunia_app_core
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/program_folder.cpp
        ${CMAKE_CURRENT_LIST_DIR}/road_ports.cpp
        ${CMAKE_CURRENT_LIST_DIR}/startup_rules.cpp
    DEPS velunia_knowledge velunia_server velunia_text
)

velunia_test(velunia_app_core_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/program_folder_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/road_ports_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/startup_rules_test.cpp
    DEPS velunia_app_core
)
