// The Wine test's view of the Windows clipboard, from inside Wine: what the program copied, and
// whether it copied anything at all. It answers one request a line on its standard input:
//
//   mark  empties the clipboard; prints its sequence number then
//   read  prints the sequence number now and, where the clipboard holds text (CF_UNICODETEXT),
//         a space and that text as UTF-8, with backslash, line feed, carriage return and tab
//         written \\ \n \r \t
//
// Windows counts every change of the clipboard, so an unchanged number after a copy says that
// the copy put nothing there; an X client sees a Windows copy only late, or not at all.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <iostream>
#include <string>

namespace {

// Another process (the program rendering its copy, Wine handing it to X) may hold the
// clipboard open for a moment.
bool OpenClipboardSoon() {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    if (OpenClipboard(nullptr)) {
      return true;
    }
    Sleep(10);
  }
  return false;
}

std::string Escaped(const wchar_t* text, std::size_t length) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string utf8(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8.data(), size, nullptr,
                      nullptr);
  std::string escaped;
  for (const char c : utf8) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\t':
        escaped += "\\t";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string Mark() {
  if (!OpenClipboardSoon()) {
    return "error: the clipboard stays open elsewhere";
  }
  const std::string answer = EmptyClipboard() ? std::to_string(GetClipboardSequenceNumber())
                                              : "error: EmptyClipboard failed";
  CloseClipboard();
  return answer;
}

std::string Read() {
  if (!OpenClipboardSoon()) {
    return "error: the clipboard stays open elsewhere";
  }
  // The number is taken with the clipboard open, so that it belongs to the text read.
  std::string answer = std::to_string(GetClipboardSequenceNumber());
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (const auto* text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr) {
    answer += ' ' + Escaped(text, wcsnlen(text, GlobalSize(data) / sizeof(wchar_t)));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return answer;
}

}  // namespace

int main() {
  // Lines end in a line feed alone, as the test reads them.
  _setmode(_fileno(stdout), _O_BINARY);
  for (std::string request; std::getline(std::cin, request);) {
    if (request == "mark") {
      std::cout << Mark() << std::endl;
    } else if (request == "read") {
      std::cout << Read() << std::endl;
    } else {
      std::cout << "error: unknown request \"" << request << "\"" << std::endl;
    }
  }
}
