// Recalculate over random input texts and random earlier result texts. Input: fields separated
// by '|': D(0), D(1), D(3), D(4), the separator's choice, then R(0) to R(13) as they stood.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/number_text.hpp"
#include "calc/recalculate.hpp"
#include "tests/support/named_input_sheet.hpp"

namespace calc {
namespace {

// The fifth field's first byte, taken modulo 4, picks one of these, so a separator of more than
// one byte and ones that are not a point are both covered.
constexpr std::array<std::string_view, 4> kSeparators = {".", ",", "\u066B", "'"};

// Four input fields, the separator choice, and one field for each result box.
constexpr std::size_t kFieldCount = 5 + kResultCount;

std::vector<std::string> Fields(std::string_view data) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (fields.size() < kFieldCount) {
    const std::size_t bar = data.find('|', start);
    // With no further bar, npos as the length takes the rest of the data; text after the last
    // needed bar is dropped.
    fields.emplace_back(data.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) {
      break;
    }
    start = bar + 1;
  }
  // Missing fields become empty texts: "1|2" gives "1", "2" and seventeen empty fields.
  fields.resize(kFieldCount);
  return fields;
}

bool IsFixed(const std::string& text, std::string_view separator) {
  const double value = ReadDisplayed(text, separator);
  // value == value is false only for NaN, which ReadDisplayed returns for text it cannot read; the
  // text must then match FormatFixed4 exactly, so "0,1920" passes with "," and "0,192" does not.
  return value == value && FormatFixed4(value, separator) == text;
}

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "-"? digits (separator digits)? (e[+-]digits)?
bool IsGeneral(std::string_view text, std::string_view separator) {
  if (!text.empty() && text.front() == '-') {
    text.remove_prefix(1);
  }
  // An exponent needs a sign and at least one digit after the 'e'.
  if (const auto e = text.find('e'); e != std::string_view::npos) {
    const std::string_view exponent = text.substr(e + 1);
    if (exponent.empty() || (exponent[0] != '+' && exponent[0] != '-') ||
        !IsDigits(exponent.substr(1))) {
      return false;
    }
    text = text.substr(0, e);
  }
  if (const auto at = text.find(separator); at != std::string_view::npos) {
    return IsDigits(text.substr(0, at)) && IsDigits(text.substr(at + separator.size()));
  }
  return IsDigits(text);
}

void Check(bool holds) {
  if (!holds) {
    // Trapping ends the process, which the fuzzer records as a crash with this input.
    __builtin_trap();
  }
}

void RunOnce(std::string_view data) {
  const std::vector<std::string> fields = Fields(data);
  // The unsigned char cast keeps the modulo non-negative for bytes above 127.
  const std::string_view separator =
      kSeparators[fields[4].empty() ? 0 : static_cast<unsigned char>(fields[4][0]) % 4];
  testing::NamedInputSheet sheet({fields[0], fields[1], fields[2], fields[3]});
  for (const Box box : kResults) {
    sheet[box] = fields[5 + static_cast<std::size_t>(box.index)];
  }
  // The copy taken before the run lets the checks compare the boxes that the run must leave alone.
  const testing::NamedInputSheet before = sheet;

  Recalculate(sheet, separator);

  for (const Box box : kResults) {
    if (box != kSectionFactor && box != kUtilisation) {
      const std::string& text = sheet[box];
      Check(text.empty() || text == kInfinito || IsFixed(text, separator));
    }
  }
  // R(6) is never written, so its earlier text must stand.
  Check(sheet[kSectionFactor] == before[kSectionFactor]);
  Check(sheet.Inputs() == before.Inputs());
  // A non-empty area copy was written by this run, after the radius copy, and neither source is
  // rewritten later, so both copies must equal their sources.
  if (!sheet[kAreaCopy].empty()) {
    Check(sheet[kHydraulicRadiusCopy] == sheet[kHydraulicRadius] &&
          sheet[kAreaCopy] == sheet[kArea]);
  }
  // The flow boxes fill in order and stop at a failure: never a number after an empty box.
  for (std::size_t i = 1; i < kFlow.size(); ++i) {
    Check(!(sheet[kFlow[i - 1]].empty() && !sheet[kFlow[i]].empty()));
  }
  for (const Box box : kFlow) {
    // The flow boxes are only ever filled with numbers or emptied.
    Check(sheet[box] != kInfinito);
  }
  // The utilisation is never emptied, so a change means this run wrote it, which happens only
  // after the Froude number was written.
  if (sheet[kUtilisation] != before[kUtilisation]) {
    Check(!sheet[kFroudeNumber].empty() && IsGeneral(sheet[kUtilisation], separator));
  }
}

}  // namespace
}  // namespace calc

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  calc::RunOnce(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
