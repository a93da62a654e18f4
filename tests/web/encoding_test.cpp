#include "web/generator/encoding.hpp"

#include <gtest/gtest.h>

#include <exception>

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

}  // namespace
}  // namespace web
