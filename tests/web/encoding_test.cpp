#include "web/generator/encoding.hpp"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

namespace web {
namespace {

// The generator's own escapes; the encodings themselves are nettle's and nlohmann-json's.
TEST(Encoding, HtmlAndCssEscapes) {
  EXPECT_EQ(EscapeHtml("<b a=\"1\">&</b>"), "&lt;b a=&quot;1&quot;&gt;&amp;&lt;/b&gt;");
  EXPECT_EQ(EscapeHtml("Ángulo [º] ="), "Ángulo [º] =");
  // Text that is not UTF-8 stops the generator rather than go into a broken document.
  EXPECT_THROW(JsonString("caf\xe9"), std::exception);
  EXPECT_EQ(IdSelector("R(13)"), "#R\\(13\\)");
  EXPECT_EQ(IdSelector("lblTit"), "#lblTit");
}

// Every placeholder of the template takes its value, and only in the template: a value that holds
// another placeholder, as a script may, keeps it.
TEST(FilledIn, FillsThePlaceholdersOfTheTemplateOnly) {
  EXPECT_EQ(FilledIn("<p>@A@ @B@ @A@</p>", {{"@B@", "b @A@"}, {"@A@", "a"}}), "<p>a b @A@ a</p>");
  EXPECT_EQ(FilledIn("@A@", {{"@A@", ""}}), "");
  EXPECT_THROW(FilledIn("<p>@A@</p>", {{"@A@", "a"}, {"@B@", "b"}}), std::invalid_argument);
}

}  // namespace
}  // namespace web
