# Sourced by the scripts: the sanitizers' settings for tests and fuzz runs. Any finding, leaks
# included, ends the program with an error.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
