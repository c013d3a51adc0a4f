# Sourced by the scripts: how sanitizer builds compile, and the sanitizers' settings for tests
# and fuzz runs. Any finding, leaks included, ends the program with an error.

# Light optimisation and line tables only: the reports name files and lines, and the tests
# compile in about half the time that -O2 -g takes with the sanitizers.
sanitizer_build_type=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1")
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
