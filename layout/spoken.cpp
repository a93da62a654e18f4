#include "layout/spoken.hpp"

#include <algorithm>
#include <utility>

#include "layout/blanks.hpp"
#include "layout/controls.hpp"
#include "layout/utf8.hpp"

namespace layout {
namespace {

struct Spoken {
  std::string_view written;
  std::string_view said;
};

// Read aloud as written, "[º]" is "ordinal" and a bracket is a bracket.
constexpr std::array<Spoken, 8> kSpokenWords = {{
    {"[\u00BA]", "en grados"},
    {"[rad]", "en radianes"},
    {"[m]", "en metros"},
    {"[m/s]", "en metros por segundo"},
    {"[m3/s]", "en metros cúbicos por segundo"},
    {"[%]", "en por ciento"},
    {"[-]", "sin unidad"},
    {"Coef.", "Coeficiente"},
}};

// The text without blanks at either end and with each run of blanks inside it one space.
std::string SingleBlanks(std::string_view text) {
  std::string single;
  bool blankBefore = false;
  for (std::size_t at = 0; at < text.size();) {
    const auto [c, length] = FirstCodePoint(text.substr(at));
    if (IsBlank(c)) {
      blankBefore = !single.empty();
    } else {
      if (std::exchange(blankBefore, false)) {
        single += ' ';
      }
      single += text.substr(at, length);
    }
    at += length;
  }
  return single;
}

void ReplaceAll(std::string& text, std::string_view written, std::string_view said) {
  for (std::size_t at = text.find(written); at != std::string::npos;
       at = text.find(written, at + said.size())) {
    text.replace(at, written.size(), said);
  }
}

}  // namespace

std::string SpokenName(std::string_view caption) {
  std::string spoken = SingleBlanks(caption);
  if (spoken.ends_with('=')) {
    spoken.pop_back();
    if (spoken.ends_with(' ')) {
      spoken.pop_back();
    }
  }
  for (const auto& [written, said] : kSpokenWords) {
    ReplaceAll(spoken, written, said);
  }
  return spoken;
}

const std::array<Panel, 4> kPanels = {{
    {"Label3", "Datos geométricos para tubo redondo"},
    {"Label4", "Resultados geométricos"},
    {"Label6", "Fórmula de Manning"},
    {"Label5", "Resultados de la fórmula de Manning"},
}};

const Panel* PanelHeadedBy(const ControlRecord& label) {
  const auto panel = std::ranges::find(kPanels, label.name, &Panel::header);
  return label.index == kNoIndex && panel != kPanels.end() ? &*panel : nullptr;
}

// A panel is its header and what stands below it in the header's column, down to the next header.
const Panel& PanelOf(const ControlRecord& control) {
  const int centre = control.left + control.width / 2;
  const Panel* found = &kPanels.front();
  int foundTop = -1;
  for (const Panel& panel : kPanels) {
    const ControlRecord* header = FindControl(panel.header);
    if (header == nullptr) {
      continue;
    }
    const bool inColumn = centre >= header->left && centre < header->left + header->width;
    if (inColumn && header->top <= control.top && header->top > foundTop) {
      found = &panel;
      foundTop = header->top;
    }
  }
  return *found;
}

}  // namespace layout
