#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace web {

// Standard base64 with padding, as data: URLs and the page's script take it.
std::string Base64(std::string_view bytes);

// The SHA-256 digest of the bytes, in base64: what a Content-Security-Policy hash source names.
std::string Sha256Base64(std::string_view bytes);

// Text for an HTML attribute value in double quotes, or for element content.
std::string EscapeHtml(std::string_view text);

// Text as a JSON string, quotes included. Throws where the text is not UTF-8.
std::string JsonString(std::string_view text);

// A 24-bit colour as "#rrggbb".
std::string HexColour(std::uint32_t rgb);

// An id as a CSS selector: "#D\(0\)" for "D(0)".
std::string IdSelector(std::string_view id);

// A placeholder of a template, such as "@TITLE@", and what takes its place.
using Fill = std::pair<std::string_view, std::string_view>;

// The template with each placeholder replaced by its value wherever it stands in the template,
// never within a value put in. Throws std::invalid_argument where the template lacks one: it has
// lost a part of the page.
std::string FilledIn(std::string_view text, std::initializer_list<Fill> fills);

}  // namespace web
