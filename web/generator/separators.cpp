#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <map>
#include <stdexcept>
#include <string>

#include "web/generator/encoding.hpp"
#include "web/generator/page_parts.hpp"

namespace web {
namespace {

// The tag without its last subtag: "sr-Latn-RS" -> "sr-Latn" -> "sr" -> "".
std::string Shorter(const std::string& tag) {
  const std::size_t dash = tag.rfind('-');
  return dash == std::string::npos ? std::string() : tag.substr(0, dash);
}

}  // namespace

std::string DecimalSeparatorTable() {
  std::map<std::string, std::string> separators;  // language tag -> separator, shortest first
  int32_t count = 0;
  const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
  for (int32_t i = 0; i < count; ++i) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locales[i], status);
    const auto tag = locales[i].toLanguageTag<std::string>(status);
    if (U_FAILURE(status)) {
      throw std::runtime_error("ICU has no number symbols for " +
                               std::string(locales[i].getName()));
    }
    std::string separator;
    symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)
        .toUTF8String(separator);
    separators[tag] = separator;
  }
  // Every language, and a longer tag only where its separator differs from the one that the
  // lookup, dropping subtags from the end, would find first.
  std::map<std::string, std::string> tagsBySeparator;
  for (const auto& [tag, separator] : separators) {
    std::string shorter = Shorter(tag);
    while (!shorter.empty() && !separators.contains(shorter)) {
      shorter = Shorter(shorter);
    }
    if (shorter.empty() || separators.at(shorter) != separator) {
      std::string& tags = tagsBySeparator[separator];
      tags += (tags.empty() ? "" : " ") + tag;
    }
  }
  std::string table = "{";
  for (const auto& [separator, tags] : tagsBySeparator) {
    table += (table.size() > 1 ? "," : "") + JsonString(separator) + ":" + JsonString(tags);
  }
  return table + "}";
}

}  // namespace web
