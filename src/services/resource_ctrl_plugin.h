// Reads a text asset of the app package whole, with every empty line turned into two blanks so
// that a label gives it a line's height.
//
// Ownership: the buffer is the caller's, freed with delete[].
// Thread: engine thread. Failure: null after a log line; nothing is thrown.
#pragma once

class ResourceCtrlPlugin {
 public:
  // The asset's text, NUL-terminated, or null when it is missing, empty or builds to nothing.
  static char* readFile(const char* name);
};
