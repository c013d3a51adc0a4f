# suite_test(<name> SOURCES <files...> LIBS <libraries...> [GUI] [TIMEOUT <seconds>])
# Every test program of the suite is registered here: a GoogleTest program whose cases each
# become a test of their own. A GUI test shows real windows, on Qt's offscreen platform, and
# takes the shared main that starts Qt first; the others see no display setting at all. Cases
# are listed when the tests run, not while building, so a build under the sanitizers does not
# run every test program once more. TIMEOUT fails a case that runs longer, for cases that would
# otherwise wait for ever when they fail.
function(suite_test name)
    cmake_parse_arguments(PARSE_ARGV 1 test "GUI" "TIMEOUT" "SOURCES;LIBS")
    add_executable(${name} ${test_SOURCES})
    target_link_libraries(${name} PRIVATE ${test_LIBS})
    set(properties)
    if(test_GUI)
        target_link_libraries(${name} PRIVATE gui_test_main)
        list(APPEND properties ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
    if(test_TIMEOUT)
        list(APPEND properties TIMEOUT ${test_TIMEOUT})
    endif()
    if(properties)
        set(properties PROPERTIES ${properties})
    endif()
    gtest_discover_tests(${name} TEST_PREFIX "${name}." NO_PRETTY_VALUES
                         DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 ${properties})
endfunction()
