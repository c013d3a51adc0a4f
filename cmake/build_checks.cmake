# Builds that check more than the tests do: warnings as errors, AddressSanitizer with
# UndefinedBehaviorSanitizer, and the libFuzzer targets. All are off in a plain build.
option(Z4_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)
option(Z4_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(Z4_FUZZ "Build the libFuzzer targets (clang only; sanitizers included)" OFF)

if(Z4_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(Z4_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

# Any finding ends the program, so that a test or a fuzz run fails on it. g++ leaves reals
# converted to integers out of their range unchecked unless asked.
if(Z4_SANITIZE OR Z4_FUZZ)
    set(z4_sanitizers -fsanitize=address,undefined,float-cast-overflow)
    add_compile_options(${z4_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(${z4_sanitizers})
endif()

# Every library feeds libFuzzer's coverage; only the fuzz targets link its driver.
if(Z4_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# z4_add_fuzzer(<name> <sources...> LIBS <libraries...>): a libFuzzer target. Its seed corpus
# lies in corpus/<name>/ beside the sources; scripts/fuzz.sh runs it.
function(z4_add_fuzzer name)
    cmake_parse_arguments(PARSE_ARGV 1 fuzzer "" "" "LIBS")
    add_executable(${name} ${fuzzer_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${fuzzer_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
