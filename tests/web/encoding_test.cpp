#include "web/generator/encoding.hpp"

#include <gtest/gtest.h>

#include <exception>
#include <string>

namespace web {
namespace {

struct Case {
  std::string bytes;
  std::string expected;
};

TEST(Encoding, Base64PadsToWholeGroups) {
  const Case cases[] = {
      {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\xfe", 3), "AP/+"},
  };
  for (const auto& [bytes, expected] : cases) {
    EXPECT_EQ(Base64(bytes), expected) << bytes;
  }
}

// Known digests, across the one-block and two-block paddings.
TEST(Encoding, Sha256MatchesKnownDigests) {
  const Case cases[] = {
      {"", "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="},
      {"abc", "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "JI1qYdIGOLjlwCaTDD5gOaM85Flk/yFn9uzt1BnbBsE="},
      {std::string(1000000, 'a'), "zcduXJkU+5KBocfihNc+Z/GAmkiklyAOBG05zMcRLNA="},
  };
  for (const auto& [bytes, expected] : cases) {
    EXPECT_EQ(Sha256Base64(bytes), expected) << bytes.substr(0, 20);
  }
}

TEST(Encoding, HtmlAndCssEscapes) {
  EXPECT_EQ(EscapeHtml("<b a=\"1\">&</b>"), "&lt;b a=&quot;1&quot;&gt;&amp;&lt;/b&gt;");
  EXPECT_EQ(EscapeHtml("Ángulo [º] ="), "Ángulo [º] =");
  EXPECT_EQ(JsonString("a \"b\" \\ \n\x01"), "\"a \\\"b\\\" \\\\ \\n\\u0001\"");
  EXPECT_EQ(JsonString("Ángulo [º]"), "\"Ángulo [º]\"");
  // Text that is not UTF-8 stops the generator rather than go into a broken document.
  EXPECT_THROW(JsonString("caf\xe9"), std::exception);
  EXPECT_EQ(IdSelector("R(13)"), "#R\\(13\\)");
  EXPECT_EQ(IdSelector("lblTit"), "#lblTit");
}

}  // namespace
}  // namespace web
