# Tests on a real X server with a window manager (Xvfb and openbox), shared by
# all test folders. The fixture tests x11_start and x11_stop (tests/support/x11) start
# and stop the server; a test made with pentolo_x11_test runs between them with
# DISPLAY set to it, PENTOLO_X11_STATE to the folder holding openbox.pid, and
# QT_QPA_PLATFORM unset.
#
#   include(${CMAKE_SOURCE_DIR}/tests/support/x11/X11Test.cmake)
#   pentolo_x11_test(NAME <name> COMMAND <target or program> [args...])
#
# Such a test is labelled "desktop"; add a label of its own after, with
# set_property(TEST <name> APPEND PROPERTY LABELS <label>), or replace it.
# A target named first in COMMAND stands for its executable, as in add_test.
include_guard(GLOBAL)

# Where x11_start records the running server: the xstate folder in the build
# folder of tests/support/x11, whichever folder asks.
function(pentolo_x11_state_dir var)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set(${var} ${CMAKE_BINARY_DIR}/${rel}/xstate PARENT_SCOPE)
endfunction()

function(pentolo_x11_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "COMMAND")
    if(NOT arg_NAME OR NOT arg_COMMAND)
        message(FATAL_ERROR "pentolo_x11_test: NAME and COMMAND are required")
    endif()
    list(POP_FRONT arg_COMMAND program)
    if(TARGET ${program})
        set(program $<TARGET_FILE:${program}>)
    endif()
    pentolo_x11_state_dir(state)
    add_test(NAME ${arg_NAME}
             COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/with-display.sh ${state}
                     ${program} ${arg_COMMAND})
    set_tests_properties(${arg_NAME} PROPERTIES
        FIXTURES_REQUIRED x11
        RESOURCE_LOCK x11
        ENVIRONMENT "QT_SCALE_FACTOR=1;QT_ENABLE_HIGHDPI_SCALING=0"
        LABELS desktop
        # A QtTest check that skipped did not run: the test fails (tests/CMakeLists.txt).
        FAIL_REGULAR_EXPRESSION "SKIP   : "
        TIMEOUT 120)
endfunction()
