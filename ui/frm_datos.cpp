#include "ui/frm_datos.hpp"

#include <QEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <optional>
#include <utility>
#include <vector>

#include "calc/recalculate.hpp"
#include "layout/controls.hpp"
#include "layout/layout.hpp"
#include "layout/units.hpp"
#include "ui/accessible_names.hpp"
#include "ui/control_factory.hpp"
#include "ui/utf8_text.hpp"

namespace ui {
namespace {

constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

FrmDatos::FrmDatos(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent, kWindowFlags), decimalSeparator_(std::move(decimalSeparator)) {
  setObjectName(ToQString(layout::kWindow.name));
  setWindowTitle(ToQString(layout::kWindow.title));
  QPalette background = palette();
  background.setColor(QPalette::Window, ResolveColour(layout::kWindow.background, background));
  setPalette(background);
  setAutoFillBackground(true);
  const layout::PixelRect client = layout::ClientPixels();
  resize(client.width, client.height);

  BuildControls();
  // Only now: every control has a font of its own, and no text is ever laid out in this one.
  setFont(LayoutFont(layout::kWindow.font));
  ChainTabOrder();
  DescribeControls(*this);
  // The layout's initial results belong to other inputs; show those of the inputs in view.
  calc::Recalculate(sheet_, decimalSeparator_);
  sheet_.Widget(calc::kDiameter)->setFocus();
}

QWidget* FrmDatos::Control(const QString& name) const {
  return findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

QWidget* FrmDatos::Control(const layout::ControlRecord& record) const {
  return Control(ToQString(layout::ObjectName(record)));
}

void FrmDatos::ShowCentred() {
  // The frame is not known before the window manager has it; centre the client area.
  move(screen()->availableGeometry().center() - rect().center());
  show();
}

void FrmDatos::BuildControls() {
  for (const layout::ControlRecord& record : layout::kControls) {
    QWidget* control = CreateControl(record, this);
    const std::optional<calc::Box> shown = layout::BoxOf(record);
    if (!shown) {
      continue;
    }
    auto* box = static_cast<QLineEdit*>(control);
    sheet_.Bind(*shown, box);
    if (shown->array == calc::BoxArray::D) {
      connect(box, &QLineEdit::textChanged, this, &FrmDatos::RecalculateResults);
    }
  }
}

void FrmDatos::ChainTabOrder() {
  const std::vector<const layout::ControlRecord*> stops = layout::TabStops();
  for (std::size_t i = 1; i < stops.size(); ++i) {
    setTabOrder(Control(*stops[i - 1]), Control(*stops[i]));
  }
}

void FrmDatos::RecalculateResults() {
  calc::Recalculate(sheet_, decimalSeparator_);
  emit Recalculated();
}

void FrmDatos::changeEvent(QEvent* event) {
  // Some window managers (openbox among them) maximize a window that asks them not to, and on
  // Wayland Qt's own title bar always offers to. Reverted once the maximize is complete: weston
  // ignores a request to restore that comes before the window has been drawn maximized.
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
    QMetaObject::invokeMethod(
        this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); },
        Qt::QueuedConnection);
  }
  QWidget::changeEvent(event);
}

}  // namespace ui
