// Builds with or without SDL on the machine: the check reads only the include line.
#if __has_include(<SDL.h>)
#include <SDL.h>
#endif

int WindowWidth() { return 720; }
