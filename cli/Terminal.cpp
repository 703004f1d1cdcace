// The one place where chncal asks the operating system about its output.
#include "cli/Terminal.h"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
bool StandardOutputIsTerminal() { return _isatty(_fileno(stdout)) != 0; }
#else
#include <unistd.h>
bool StandardOutputIsTerminal() { return isatty(STDOUT_FILENO) != 0; }
#endif
