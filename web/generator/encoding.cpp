/*
 * Encodes text and bytes for the generated page's HTML, CSS, JSON and content security policy. The
 * nettle library supplies base64 and SHA-256. The file also escapes text for HTML and JSON, writes
 * colours and CSS id selectors, and fills templates. Each function stands alone; FilledIn alone
 * throws, when a placeholder goes unused.
 */
#include "web/generator/encoding.hpp"

#include <nettle/base64.h>
#include <nettle/sha2.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace web {
namespace {

const std::uint8_t* Octets(std::string_view bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

}  // namespace

std::string Base64(std::string_view bytes) {
  // BASE64_ENCODE_RAW_LENGTH gives the padded length, which the raw encoder fills exactly: 5 bytes
  // give 8 characters.
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), Octets(bytes));
  return text;
}

std::string Sha256Base64(std::string_view bytes) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), Octets(bytes));
  std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
  sha256_digest(&context, digest.size(), digest.data());
  // The 32-byte digest becomes 44 base64 characters, the last one "=".
  return Base64({reinterpret_cast<const char*>(digest.data()), digest.size()});
}

std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  // Single quotes pass unchanged, so the result suits double-quoted attributes and element
  // content.
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped.push_back(c);
    }
  }
  return escaped;
}

std::string JsonString(std::string_view text) {
  return nlohmann::json(text).dump();
}

std::string HexColour(std::uint32_t rgb) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex = "#";
  // The loop writes six hex digits from the highest nibble down, and bits above 24 are dropped:
  // 0x1a2b3c gives "#1a2b3c".
  for (int shift = 20; shift >= 0; shift -= 4) {
    hex += kDigits[rgb >> shift & 0xf];
  }
  return hex;
}

std::string IdSelector(std::string_view id) {
  std::string selector = "#";
  for (const char c : id) {
    // Only parentheses get a backslash; every other character is copied as is.
    if (c == '(' || c == ')') {
      selector.push_back('\\');
    }
    selector.push_back(c);
  }
  return selector;
}

std::string FilledIn(std::string_view text, std::initializer_list<Fill> fills) {
  const std::span<const Fill> all(fills.begin(), fills.size());
  std::vector<bool> used(all.size());
  std::string filled;
  for (std::size_t at = 0;;) {
    // The placeholder that comes next in the template, if any.
    std::size_t next = std::string_view::npos;
    std::size_t which = 0;
    // This finds the earliest placeholder at or after at. On a tie the first listed wins, since
    // only a strictly smaller position replaces it.
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (const std::size_t found = text.find(all[i].first, at); found < next) {
        next = found;
        which = i;
      }
    }
    // When next is npos, substr takes the rest of the template.
    filled.append(text.substr(at, next - at));
    if (next == std::string_view::npos) {
      break;
    }
    filled.append(all[which].second);
    used[which] = true;
    // Searching resumes after the replaced placeholder in the template, so a value's text is never
    // scanned.
    at = next + all[which].first.size();
  }
  // Any fill that matched nowhere means the template lost that part, and the first such fill is
  // named.
  if (const auto unused = std::ranges::find(used, false); unused != used.end()) {
    throw std::invalid_argument(
        "the template lacks " +
        std::string(all[static_cast<std::size_t>(unused - used.begin())].first));
  }
  return filled;
}

}  // namespace web
