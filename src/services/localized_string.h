// Localized texts from the app package's strings files, "strings/Localized_xx", one entry a line:
//
//   "STRING_SAVE" = "Save";   // comment
//
// Lines starting with // or /* are comments (a /* comment may run over several lines); in values
// \n is a line break, \" a quote and \\ a backslash. A line that is none of these is logged and
// skipped. The device's language picks the file; English fills in what it lacks.
//
// Thread: engine thread only. Failure: an unknown key gives the key itself, logged and noted as a
// missing text.
#pragma once

#include <map>
#include <string>

// The text for `key` in the device's language. `comment` is for translators and not used.
std::string LocalizedString(const char* key, const char* comment = nullptr);

namespace services {

using StringTable = std::map<std::string, std::string>;

// Parses a strings file; `name` labels the log lines of bad entries.
StringTable parseStrings(const std::string& contents, const std::string& name);

// Forgets the loaded files, so the next lookup reads them again (after a language change).
void reloadLocalizedStrings();

}  // namespace services
