// Prints, for each reference run, what the Wine test types and what the window must show then:
// the text to type over each of the four inputs (empty where the box holds it already) and the
// fourteen result texts, one run a line, fields separated by "|".
//
//   expected_results SEPARATOR
//
// It replays on a plain sheet what the test does to the window. The window opens with the
// layout's initial texts and recalculates once; then each input that differs from the one in
// its box is selected whole and typed over key by key, every key one change and one run.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "calc/recalculate.hpp"
#include "tests/support/reference_runs.hpp"
#include "ui/layout/controls.hpp"
#include "ui/layout/layout.hpp"

namespace {

using calc::testing::TableSheet;

TableSheet OpeningSheet(const std::string& separator) {
  TableSheet sheet;
  for (const layout::ControlRecord& record : layout::kControls) {
    if (const std::optional<calc::Box> box = layout::BoxOf(record)) {
      sheet[*box] = std::string(record.text);
    }
  }
  calc::Recalculate(sheet, separator);
  return sheet;
}

void TypeOver(TableSheet& sheet, calc::Box box, const std::string& text,
              const std::string& separator) {
  for (std::size_t keys = 1; keys <= text.size(); ++keys) {
    sheet[box] = text.substr(0, keys);
    calc::Recalculate(sheet, separator);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: expected_results SEPARATOR\n");
    return 2;
  }
  const std::string separator = argv[1];
  TableSheet sheet = OpeningSheet(separator);
  for (const calc::testing::ReferenceRun& run : calc::testing::kReferenceRuns) {
    const std::pair<calc::Box, const std::string&> typed[] = {
        {calc::kDiameter, run.inputs.diameter},
        {calc::kAngle, run.inputs.angle},
        {calc::kRoughness, run.inputs.roughness},
        {calc::kSlope, run.inputs.slope},
    };
    for (const auto& [box, text] : typed) {
      const bool differs = sheet[box] != text;
      if (differs) {
        TypeOver(sheet, box, text, separator);
      }
      std::cout << (differs ? text : std::string()) << '|';
    }
    for (const std::string& result : sheet.ResultTexts()) {
      std::cout << result << '|';
    }
    std::cout << '\n';
  }
}
