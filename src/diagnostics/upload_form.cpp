#include "diagnostics/upload_form.h"

namespace diagnostics {

std::string uploadContentType() {
  return std::string("Content-Type: multipart/form-data; boundary=") + kUploadBoundary;
}

std::string quotedFileName(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (c == '"')
      out += "%22";
    else if (c == '\r')
      out += "%0D";
    else if (c == '\n')
      out += "%0A";
    else
      out += c;
  }
  return out;
}

std::string uploadBody(const std::string& name, const std::string& fileBytes) {
  std::string body = "\r\n--";
  body += kUploadBoundary;
  body += "\r\n";
  body += "Content-Disposition: attachment; name=\"upload\"; filename=\"" + quotedFileName(name) +
          "\"\r\n";
  body += "Content-Type: application/octet-stream\r\n\r\n";
  body += fileBytes;
  body += "\r\n--";
  body += kUploadBoundary;
  body += "--\r\n";
  return body;
}

std::string fileNameOf(const std::string& name) {
  std::string out;
  for (char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '_' || c == '.';
    out += plain ? c : '_';
  }
  // No name of dots only, which would be a folder.
  if (out.find_first_not_of('.') == std::string::npos) out = "_" + out;
  return out;
}

std::string uploadUrl(const std::string& server) {
  if (server.empty()) return {};
  return server.back() == '/' ? server + kUploadPath : server + "/" + kUploadPath;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (c != separator) {
      piece += c;
    } else if (!piece.empty()) {
      pieces.push_back(std::move(piece));
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

}  // namespace diagnostics
