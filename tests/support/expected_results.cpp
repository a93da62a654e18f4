// Prints, for each reference run, what a test types into a window and what the window must show
// then: the text to type over each of the four inputs (empty where the box holds it already) and
// the fourteen result texts, one run a line, fields separated by "|".
//
//   expected_results SEPARATOR
//   expected_results SEPARATOR --pasted
//
// With --pasted it reads lines "BOX|TEXT" (BOX an input's object name, as "D(1)") and pastes each
// TEXT over the whole of its box, one change and one run, printing the fourteen result texts after
// each.
//
// It replays on a plain sheet what the test does to the window. The window opens with the
// layout's initial texts and recalculates once; then each input that differs from the one in
// its box is selected whole and typed over key by key, every key one change and one run.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "calc/plain_sheet.hpp"
#include "calc/recalculate.hpp"
#include "layout/controls.hpp"
#include "layout/layout.hpp"
#include "tests/support/reference_runs.hpp"

namespace {

using calc::PlainSheet;

void TypeOver(PlainSheet& sheet, calc::Box box, const std::string& text,
              const std::string& separator) {
  for (std::size_t keys = 1; keys <= text.size(); ++keys) {
    sheet[box] = text.substr(0, keys);
    calc::Recalculate(sheet, separator);
  }
}

void PrintResults(const PlainSheet& sheet) {
  for (const std::string& result : sheet.ResultTexts()) {
    std::cout << result << '|';
  }
  std::cout << '\n';
}

int PasteLines(PlainSheet& sheet, const std::string& separator) {
  for (std::string line; std::getline(std::cin, line);) {
    const std::size_t bar = line.find('|');
    const layout::ControlRecord* control =
        layout::FindControl(line.substr(0, bar == std::string::npos ? 0 : bar));
    const std::optional<calc::Box> box = control ? layout::BoxOf(*control) : std::nullopt;
    if (!box || box->array != calc::BoxArray::D) {
      std::fprintf(stderr, "expected_results: not an input box: %.40s\n", line.c_str());
      return 2;
    }
    sheet[*box] = line.substr(bar + 1);
    calc::Recalculate(sheet, separator);
    PrintResults(sheet);
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool pasted = argc == 3 && std::string(argv[2]) == "--pasted";
  if (argc != 2 && !pasted) {
    std::fprintf(stderr, "usage: expected_results SEPARATOR [--pasted]\n");
    return 2;
  }
  const std::string separator = argv[1];
  PlainSheet sheet;
  layout::PlaceInitialTexts(sheet);
  calc::Recalculate(sheet, separator);
  if (pasted) {
    return PasteLines(sheet, separator);
  }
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
    PrintResults(sheet);
  }
}
