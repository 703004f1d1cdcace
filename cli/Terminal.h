#pragma once
// What chncal needs to know of the terminal it writes to.

// True when standard output is a terminal (colour is welcome), false for a pipe or file.
bool StandardOutputIsTerminal();
