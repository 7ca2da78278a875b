#pragma once
// Under the leak checker: SDL's video drivers keep what they allocate at
// start-up and on the first present past SDL_Quit; RT_SDL_KEEPS in a scope
// leaves those allocations out of the report.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define RT_SDL_KEEPS __lsan::ScopedDisabler sdlKeepsThis
#else
#define RT_SDL_KEEPS
#endif
