/*
 * Checks the conversions between numbers and texts. ReadInput reads the leading number of a typed
 * text and gives nothing only when the number overflows the double range. FormatFixed4 and
 * FormatGeneral write four decimals or fifteen significant digits with a chosen separator, and
 * ReadDisplayed reads back what the fixed form writes and gives NaN for the other texts tried. The
 * last test compares all three against snprintf and strtod over at least 100000 sampled doubles.
 */
#include "calc/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace calc {
namespace {

// An input text and what it reads as: nothing where the number lies beyond the double range.
struct InputCase {
  std::string text;
  std::optional<double> value;
};

TEST(ReadInput, ReadsTheLeadingNumber) {
  // Range is judged only after leading zeros and the exponent are combined: three hundred zeros
  // then 1 is 1e-301, so E700 makes 1e399, which overflows, while E305 makes exactly 1e4. The NUL
  // case needs the explicit length 3, or the string would end at the NUL.
  const InputCase cases[] = {
      // Text without a leading number reads as 0.
      {"", 0},
      {"   ", 0},
      {"-", 0},
      {".", 0},
      {"abc", 0},
      {"E5", 0},
      {"+-5", 0},
      {"--5", 0},
      // Blanks, tabs and line feeds are skipped anywhere; reading stops where the number cannot
      // go on.
      {"0.20", 0.2},
      {"0,20", 0},
      {"1 2 0", 120},
      {"-30", -30},
      {"+5", 5},
      {"- 5", -5},
      {"2e1", 20},
      {"12.5.3", 12.5},
      {"1 000", 1000},
      {"0. 2", 0.2},
      {"1.5E3", 1500},
      {"12abc", 12},
      {"120\u00BA", 120},
      {".5", 0.5},
      {"5.", 5},
      {"1e", 1},
      {"1e+", 1},
      {"1E-2", 0.01},
      {"1 E + 3", 1000},
      {"\t1\n2 ", 12},
      {"007", 7},
      {"0.000", 0},
      {"-0", 0},
      {"1e2e3", 100},
      {"1.e1", 10},
      {"1000.000", 1000},
      {"0.0061", 0.0061},
      // No other blank, and no other digit.
      {"1\u00A02", 1},
      {"1\r2", 1},
      {"1\v2", 1},
      {"3\u2009000", 3},
      {"\uFF11", 0},
      {"\u0661\u0662", 0},
      {std::string("4\0"
                   "5",
                   3),
       4},
      // No radix prefix and no "D" exponent.
      {"&H10", 0},
      {"&O17", 0},
      {"1D2", 1},
      {"1d2", 1},
      // Beyond the double range: too large fails, too small reads as 0.
      {"1E400", std::nullopt},
      {"-1E400", std::nullopt},
      {std::string(1000, '9'), std::nullopt},
      {"1.8E308", std::nullopt},
      {"1E99999999999999999999", std::nullopt},
      {"0." + std::string(300, '0') + "1E700", std::nullopt},
      {"1.7976931348623157E308", std::numeric_limits<double>::max()},
      {"0." + std::string(300, '0') + "1E305", 1e4},
      {"1e-400", 0},
      {"-1E-400", 0},
      {"1E-99999999999999999999", 0},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE("text \"" + text.substr(0, 40) + "\"");
    const std::optional<double> read = ReadInput(text);
    EXPECT_EQ(read, value);
    // EXPECT_EQ treats -0.0 as equal to 0, so the sign bit is checked on its own; "-0" and
    // "-1E-400" must read as plus zero.
    EXPECT_FALSE(read && *read == 0 && std::signbit(*read)) << "a zero reads without sign";
  }
}

TEST(ReadInput, LongTextsReadInOnePass) {
  const std::string megabyte(1 << 20, '1');
  EXPECT_EQ(ReadInput(megabyte), std::nullopt);
  EXPECT_NEAR(*ReadInput("0." + megabyte), 1.0 / 9, 1e-15);
  EXPECT_EQ(ReadInput(std::string(1 << 20, ' ') + "5"), 5);
  EXPECT_EQ(ReadInput(std::string(1 << 20, '.')), 0);
  // One followed by 1048576 zeros, times ten to the -1048576, is exactly 1: the digit count and
  // the exponent must cancel instead of each overflowing on its own.
  EXPECT_EQ(ReadInput("1" + std::string(1 << 20, '0') + "E-1048576"), 1);
  // The digits 25 after 1048576 zeros make 0.25 times ten to the -1048576, and E1048577 brings
  // that to 2.5.
  EXPECT_EQ(ReadInput("0." + std::string(1 << 20, '0') + "25E1048577"), 2.5);
}

struct FormatCase {
  double value;
  std::string text;
};

TEST(FormatFixed4, WritesFourDecimals) {
  // Small negatives that round to zero lose their sign, so -0.00004 gives "0.0000", not "-0.0000".
  const FormatCase cases[] = {
      {0.0102, "0.0102"},
      {2.574434, "2.5744"},
      {12, "12.0000"},
      {0, "0.0000"},
      {-0.00614, "-0.0061"},
      {35.999999, "36.0000"},
      {0.00004, "0.0000"},
      {0.00006, "0.0001"},
      {-0.00004, "0.0000"},
      {-0.0, "0.0000"},
      {1e20, "100000000000000000000.0000"},
      {-1234567.89, "-1234567.8900"},
      // Exact halves, which only dyadic fractions have, go to the even neighbour.
      {0.03125, "0.0312"},
      {0.09375, "0.0938"},
      {-0.03125, "-0.0312"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FormatFixed4(value), text);
  }
  // The largest double has 309 digits before the point, and the point plus four decimals add five
  // characters, so even the largest value is written without an exponent.
  EXPECT_EQ(FormatFixed4(std::numeric_limits<double>::max()).size(), 309u + 5u);
}

TEST(FormatGeneral, WritesFifteenSignificantDigits) {
  // As with %.15g, 1e15 would need sixteen digits and 0.00001 has an exponent below -4, so both
  // take the exponent form; trailing zeros are dropped.
  const FormatCase cases[] = {
      {25, "25"},
      {35.99999999999999, "36"},
      {14.633333333333335, "14.6333333333333"},
      {58.68, "58.68"},
      {0.5, "0.5"},
      {25.000000000000004, "25"},
      {-2.5, "-2.5"},
      {-0.0, "0"},
      {100, "100"},
      {123456789012345, "123456789012345"},
      {1e15, "1e+15"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FormatGeneral(value), text);
  }
}

TEST(NumberText, ResultsUseTheGivenSeparator) {
  EXPECT_EQ(FormatFixed4(0.00614, ","), "0,0061");
  EXPECT_EQ(FormatFixed4(-12, ","), "-12,0000");
  EXPECT_EQ(FormatFixed4(0.5, "\u066B"), "0\u066B5000");
  EXPECT_EQ(FormatGeneral(14.633333333333335, ","), "14,6333333333333");
  EXPECT_EQ(FormatGeneral(1.5e-7, ","), "1,5e-07");
  EXPECT_EQ(FormatGeneral(25, ","), "25");
  EXPECT_EQ(ReadDisplayed("0,0500", ","), 0.05);
  EXPECT_EQ(ReadDisplayed("0\u066B5000", "\u066B"), 0.5);
  // A separator that would read as part of the number is not used.
  EXPECT_EQ(FormatFixed4(0.5, ""), "0.5000");
  // Here "" and "1" both give "0.5000" with a point, and "-" leaves ReadDisplayed reading a point.
  EXPECT_EQ(FormatFixed4(0.5, "1"), "0.5000");
  EXPECT_EQ(ReadDisplayed("0.5000", "-"), 0.5);
}

TEST(ReadDisplayed, ReadsBackWhatTheFixedFormWrote) {
  const double values[] = {0.0061,   -0.0061, 0.00004, -0.00004,   2.574434, 12,
                           35.99999, 1e20,    -1e-300, 0.99995001, 0};
  for (const char* separator : {".", ",", "\u066B"}) {
    for (const double value : values) {
      SCOPED_TRACE(FormatFixed4(value, separator));
      // The expected value is the fourth-decimal rounding: 2.574434 times 1e4 is 25744.34, which
      // rounds to 25744 and gives 2.5744. The relative tolerance lets this division and the parse
      // land on neighbouring doubles, and it is zero for zero.
      const double expected = std::round(value * 1e4) / 1e4;
      EXPECT_NEAR(ReadDisplayed(FormatFixed4(value, separator), separator), expected,
                  std::abs(expected) * 1e-15);
    }
  }
  EXPECT_EQ(ReadDisplayed("-0.0000"), 0);
  EXPECT_FALSE(std::signbit(ReadDisplayed("-0.0000")));
}

TEST(ReadDisplayed, OtherTextsAreNotNumbers) {
  const std::string cases[] = {"",      "Infinito", "0,0500", "1.",   ".5",   "-",
                               "1.0.0", "+1.0",     "1e3.0",  " 1.0", "1.0 ", "--1.0"};
  for (const auto& text : cases) {
    SCOPED_TRACE("text \"" + text + "\"");
    EXPECT_TRUE(std::isnan(ReadDisplayed(text)));
  }
}

// Doubles of every magnitude, everyday values, and values next to a half in the fourth decimal.
std::vector<double> SampleValues() {
  std::mt19937_64 random(20261212);
  std::uniform_real_distribution<double> everyday(-1000, 1000);
  std::vector<double> values;
  while (values.size() < 100000) {
    const std::uint64_t bits = random();
    double anyBits = 0;
    std::memcpy(&anyBits, &bits, sizeof anyBits);
    if (std::isfinite(anyBits)) {
      values.push_back(anyBits);
    }
    values.push_back(everyday(random));
    // k + 0.5 over 10000, for k below twenty million, lies halfway between two four-decimal values
    // before binary rounding. For example, k = 3 gives 0.00035, between 0.0003 and 0.0004.
    values.push_back((static_cast<double>(random() % 20'000'000) + 0.5) / 10000);
  }
  return values;
}

std::string CText(const char* format, double value) {
  std::vector<char> buffer(400);
  std::snprintf(buffer.data(), buffer.size(), format, value);
  return buffer.data();
}

// The C library's conversions are exact; ours must give the same texts on every platform.
TEST(NumberText, AgreesWithTheCLibrary) {
  for (const double value : SampleValues()) {
    const std::string fixed = CText("%.4f", value);
    // A fixed text made only of zeros, points and minus signs is a value that rounded to zero,
    // such as "-0.0000", which FormatFixed4 writes without the sign.
    const bool zero = fixed.find_first_not_of("-0.") == std::string::npos;
    ASSERT_EQ(FormatFixed4(value), zero ? "0.0000" : fixed) << CText("%.17g", value);
    const std::string general = CText("%.15g", value);
    ASSERT_EQ(FormatGeneral(value), general == "-0" ? "0" : general) << CText("%.17g", value);
    const std::string exact = CText("%.17g", value);
    // Seventeen significant digits tell any two doubles apart, so reading them back must give the
    // value exactly, including the C library's "e+308" style of exponent.
    ASSERT_EQ(ReadInput(exact), value) << exact;
    // strtod on the same text is the reference, and adding 0.0 turns its -0.0 into plus zero.
    ASSERT_EQ(ReadDisplayed(fixed), std::strtod(fixed.c_str(), nullptr) + 0.0) << fixed;
  }
}

}  // namespace
}  // namespace calc
