/*
 * Runs Recalculate on sheets of input texts and checks the result boxes. Each reference run is run
 * with both "." and ",", and other tests cover inputs without a number, without roughness or with
 * a comma, and a utilisation typed by hand. Every sheet starts with "stale" results, an empty
 * section factor and a marker in the utilisation, so a box the run left can be told apart from one
 * it wrote.
 */
#include "calc/recalculate.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/support/reference_runs.hpp"

namespace calc {
namespace {

using testing::InputTexts;
using testing::kReferenceRuns;
using testing::kUntouched;
using testing::NamedInputSheet;
using testing::ReferenceRun;

constexpr const char* kPriorK = "prior K";

NamedInputSheet SheetWithInputs(const InputTexts& inputs) {
  NamedInputSheet sheet(inputs);
  sheet.FillResults("stale");
  sheet[kSectionFactor] = "";
  sheet[kUtilisation] = kPriorK;
  return sheet;
}

// Swaps the first "." for the separator, as "0.0061" becomes "0,0061"; "Infinito" and "" have no
// point and pass unchanged.
std::string WithSeparator(std::string text, const std::string& separator) {
  if (const auto at = text.find('.'); at != std::string::npos) {
    text.replace(at, 1, separator);
  }
  return text;
}

class WholeRunTest : public ::testing::TestWithParam<std::tuple<ReferenceRun, std::string>> {};

TEST_P(WholeRunTest, WritesEveryResult) {
  const auto& [run, separator] = GetParam();
  NamedInputSheet sheet = SheetWithInputs(run.inputs);

  Recalculate(sheet, separator);

  for (const Box box : kResults) {
    SCOPED_TRACE("R(" + std::to_string(box.index) + ")");
    const char* expected = run.results[static_cast<std::size_t>(box.index)];
    if (box == kSectionFactor) {
      EXPECT_EQ(sheet[box], "");
    } else if (expected == kUntouched) {
      EXPECT_EQ(sheet[box], kPriorK);
    } else {
      EXPECT_EQ(sheet[box], WithSeparator(expected, separator));
    }
  }
  EXPECT_EQ(sheet.Inputs(), run.inputs) << "a run writes no input box";
}

// Each of the ten runs is checked with both separators, twenty cases in all.
INSTANTIATE_TEST_SUITE_P(Table, WholeRunTest,
                         ::testing::Combine(::testing::ValuesIn(kReferenceRuns),
                                            ::testing::Values(".", ",")));

TEST(Recalculate, AnglesWithoutANumberReadAsZero) {
  for (const char* angle : {"", "-", ".", "abc"}) {
    SCOPED_TRACE(angle);
    NamedInputSheet sheet = SheetWithInputs({"0.20", angle, "0.009", "1.00"});
    NamedInputSheet zero = SheetWithInputs({"0.20", "0", "0.009", "1.00"});
    Recalculate(sheet);
    Recalculate(zero);
    EXPECT_EQ(sheet.ResultTexts(), zero.ResultTexts());
  }
}

TEST(Recalculate, NoRoughnessMeansNoFlow) {
  // "0,009" reads as 0 because reading stops at the comma. The hydraulic radius needs no roughness
  // and is still written, while no flow result is.
  for (const char* roughness : {"", "0", "0,009"}) {
    SCOPED_TRACE(roughness);
    NamedInputSheet sheet = SheetWithInputs({"0.20", "120", roughness, "1.00"});
    Recalculate(sheet);
    EXPECT_EQ(sheet[kHydraulicRadius], "0.0293");
    for (const Box box : kFlow) {
      EXPECT_EQ(sheet[box], "") << "R(" << box.index << ")";
    }
    EXPECT_EQ(sheet[kUtilisation], kPriorK);
  }
}

TEST(Recalculate, ADiameterWithACommaReadsAsZero) {
  NamedInputSheet comma = SheetWithInputs({"0,20", "120", "0.009", "1.00"});
  NamedInputSheet zero = SheetWithInputs({"0", "120", "0.009", "1.00"});
  Recalculate(comma);
  Recalculate(zero);
  EXPECT_EQ(comma.ResultTexts(), zero.ResultTexts());
}

TEST(Recalculate, TypedUtilisationLastsUntilTheNextFlow) {
  NamedInputSheet sheet = SheetWithInputs({"0.20", "0", "0.009", "1.00"});
  sheet[kUtilisation] = "typed by hand";
  // These angles are the reference runs without flow, so the hand-typed text stays; 120 flows and
  // writes 25, as in the first reference run.
  for (const char* angle : {"0", "360", "0.01"}) {
    sheet[kAngle] = angle;
    Recalculate(sheet);
    EXPECT_EQ(sheet[kUtilisation], "typed by hand") << "angle " << angle;
  }
  sheet[kAngle] = "120";
  Recalculate(sheet);
  EXPECT_EQ(sheet[kUtilisation], "25");
  EXPECT_EQ(sheet[kSectionFactor], "");
}

}  // namespace
}  // namespace calc
