#pragma once

// The console of the program: one command a line, so that a person can play the printer's side.
//
// Thread: the program's one thread. Failure: unknown commands answer with a hint, nothing else.

#include <string>

#include "sim/printer.h"

namespace sim {

// Runs one command line against the printer and returns what to print (may be empty).
std::string runCommand(Printer& printer, const std::string& line);

}  // namespace sim
