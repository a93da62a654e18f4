/*
 * Orders controls as the title, then each tab stop after its panel's header and caption, then any
 * rest; place keeps each control's first position only.
 */
#include "layout/reading.hpp"

#include <algorithm>

#include "layout/controls.hpp"
#include "layout/spoken.hpp"

namespace layout {

std::vector<const ControlRecord*> ReadingOrder() {
  std::vector<const ControlRecord*> order;
  const auto place = [&order](const ControlRecord* record) {
    if (record != nullptr && std::ranges::find(order, record) == order.end()) {
      order.push_back(record);
    }
  };
  place(FindControl(kTitleLabel));
  for (const ControlRecord* stop : TabStops()) {
    place(FindControl(PanelOf(*stop).header));
    place(CaptionOf(*stop));
    place(stop);
  }
  // Because every table row passes through place here, each control appears exactly once.
  for (const ControlRecord& record : kControls) {
    place(&record);
  }
  return order;
}

}  // namespace layout
