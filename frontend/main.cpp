// The program's entry point: runs the shell with the front end's screens and
// platform listeners.
#include "frontend/program.h"

int main() { return RunProgram(ProgramHooks()); }
