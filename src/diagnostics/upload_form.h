// The screenshot upload's request, and the small text functions of the developer test driver.
//
// The screenshot's name goes into the body's part header in quotes; its quotes and line breaks
// are percent-encoded (as browsers send form file names), so no name can end the quoted string
// or start a header of its own.
// Thread: any; plain functions.
#pragma once

#include <string>
#include <vector>

namespace diagnostics {

inline constexpr const char* kUploadBoundary =
    "---------------------------14737809831466499882746641449";
inline constexpr const char* kUploadPath = "uploadfile";

// The one header line of the upload.
std::string uploadContentType();
// The multipart body holding `fileBytes` as the attachment named `name`.
std::string uploadBody(const std::string& name, const std::string& fileBytes);
// `name` as it may stand inside the quotes of the part header.
std::string quotedFileName(const std::string& name);
// `name` as a file name in the data folder: letters, digits, '-', '_' and '.' only (others become
// '_'), never a path.
std::string fileNameOf(const std::string& name);
// The test server's address joined with the upload path.
std::string uploadUrl(const std::string& server);

// `text` with every `from` replaced by `to`, scanning on after each replacement.
std::string Replace(std::string text, const std::string& from, const std::string& to);
// The non-empty pieces of `text` between separators, in order.
std::vector<std::string> split(const std::string& text, char separator);

}  // namespace diagnostics
