#pragma once

#include <array>
#include <ostream>

#include "tests/support/named_input_sheet.hpp"

namespace calc::testing {

// Results that a run leaves as they were: the section factor always, the utilisation without flow.
inline constexpr const char* kUntouched = nullptr;

struct ReferenceRun {
  InputTexts inputs;
  std::array<const char*, kResultCount> results;  // R(0) to R(13), with "." as the separator
};

// Five runs with flow, the first of them on the inputs that the window opens with; four without
// (an angle of 0 or 360 degrees, an angle too small to show a width, no diameter); and a negative
// angle, which flows.
// clang-format off
inline const std::array<ReferenceRun, 10> kReferenceRuns = {{
  {{"0.20", "120", "0.009", "1.00"},
   {"2.0944", "0.0061", "0.2094", "0.0293", "0.1732", "0.0355", kUntouched, "0.0500", "0.0293", "0.0061", "1.0566", "0.0065", "1.7899", "25"}},
  {{"0.20", "147.5", "0.009", "1.00"},
   {"2.5744", "0.0102", "0.2574", "0.0396", "0.1920", "0.0530", kUntouched, "0.0720", "0.0396", "0.0102", "1.2901", "0.0131", "1.7869", "36"}},
  {{"0.20", "180", "0.013", "0.5"},
   {"3.1416", "0.0157", "0.3142", "0.0500", "0.2000", "0.0785", kUntouched, "0.1000", "0.0500", "0.0157", "0.7382", "0.0116", "0.8403", "50"}},
  {{"0.30", "90", "0.013", "2"},
   {"1.5708", "0.0064", "0.2356", "0.0273", "0.2121", "0.0303", kUntouched, "0.0439", "0.0273", "0.0064", "0.9852", "0.0063", "1.8063", "14.6333333333333"}},
  {{"1", "200", "0.015", "0.3"},
   {"3.4907", "0.4791", "1.7453", "0.2745", "0.9848", "0.4865", kUntouched, "0.5868", "0.2745", "0.4791", "1.5423", "0.7389", "0.7054", "58.68"}},
  {{"0.20", "0", "0.009", "1.00"},
   {"0.0000", "0.0000", "0.0000", "Infinito", "0.0000", "Infinito", kUntouched, "0.0000", "Infinito", "0.0000", "", "", "", kUntouched}},
  {{"0.20", "360", "0.009", "1.00"},
   {"6.2832", "0.0314", "0.6283", "0.0500", "0.0000", "Infinito", kUntouched, "0.2000", "0.0500", "0.0314", "", "", "", kUntouched}},
  {{"0.20", "0.01", "0.009", "1.00"},
   {"0.0002", "0.0000", "0.0000", "0.0000", "0.0000", "Infinito", kUntouched, "0.0000", "0.0000", "0.0000", "", "", "", kUntouched}},
  {{"0", "120", "0.009", "1.00"},
   {"2.0944", "0.0000", "0.0000", "0.0000", "0.0000", "Infinito", kUntouched, "0.0000", "0.0000", "0.0000", "", "", "", kUntouched}},
  {{"0.20", "-120", "0.009", "1.00"},
   {"-2.0944", "-0.0061", "-0.2094", "0.0293", "-0.1732", "0.0355", kUntouched, "0.0500", "0.0293", "-0.0061", "1.0566", "-0.0065", "1.7899", "25"}},
}};
// clang-format on

// Names a run in a test's output by its inputs.
inline void PrintTo(const ReferenceRun& run, std::ostream* out) {
  *out << run.inputs.diameter << " / " << run.inputs.angle << " / " << run.inputs.roughness << " / "
       << run.inputs.slope;
}

}  // namespace calc::testing
