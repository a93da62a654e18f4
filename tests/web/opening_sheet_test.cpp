// The page's markup holds the results of the inputs in view, as the window shows them when it
// opens, before the page's script has run.
#include <gtest/gtest.h>

#include "calc/boxes.hpp"
#include "layout/controls.hpp"
#include "tests/support/reference_runs.hpp"
#include "web/generator/page_parts.hpp"

namespace web {
namespace {

TEST(OpeningSheet, HoldsTheResultsOfTheInputsInView) {
  const calc::PlainSheet opening = OpeningSheet();
  // The table's initial results are those of another angle.
  const calc::testing::ReferenceRun& run = calc::testing::kReferenceRuns.front();
  const calc::testing::InputTexts inputs = {opening[calc::kDiameter], opening[calc::kAngle],
                                            opening[calc::kRoughness], opening[calc::kSlope]};
  ASSERT_EQ(inputs, run.inputs);
  for (const calc::Box box : calc::kResults) {
    const char* result = run.results[static_cast<std::size_t>(box.index)];
    EXPECT_EQ(opening[box], result == calc::testing::kUntouched ? "" : result)
        << layout::ObjectName(box);
  }
}

}  // namespace
}  // namespace web
