#pragma once

// Puts the programmer's module-level state back to what a newly started program holds, so that
// each test starts the window as the program does. The image is filled with a pattern instead
// of zeros, so that a test sees which bytes the window really wrote.
void ResetProgramState(unsigned os_version = 6);
