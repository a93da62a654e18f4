#include "ui/application.hpp"

#include <QApplication>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>

#include "calc/number_text.hpp"
#include "layout/layout.hpp"
#include "ui/accessible_text_box.hpp"
#include "ui/app_identity.hpp"
#include "ui/control_factory.hpp"
#include "ui/images.hpp"
#include "ui/utf8_text.hpp"

namespace ui {
namespace {

const layout::FontStyle& TextBoxFont() {
  const auto textBox = std::ranges::find(layout::kControls, layout::ControlKind::TextBox,
                                         &layout::ControlRecord::kind);
  return textBox->font;
}

}  // namespace

void PrepareApplication() {
  QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
  QApplication::setStyle(fusion);
  QApplication::setPalette(fusion->standardPalette());
  // A line edit lays its text out in the application's font before it takes its own; with the
  // boxes' font as the application's, no face is loaded that shows no text. Menus, such as the
  // boxes' context menu, keep the desktop's font.
  QApplication::setFont(QApplication::font(), "QMenu");
  QApplication::setFont(LayoutFont(TextBoxFont()));
  QApplication::setWindowIcon(CloudIcon());  // the window shows it too: it has none of its own
  // Lets desktop shells (Wayland ones in particular) find the desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  // Assistive technology takes the program's language from the default locale; results keep the
  // user's own decimal separator (UserDecimalSeparator reads the system locale).
  QLocale::setDefault(QLocale(ToQString(layout::kLanguage)));
  InstallAccessibleInterfaces();
}

std::string UserDecimalSeparator() {
  const QString separator = QLocale::system().decimalPoint();
  return separator.isEmpty() ? std::string(calc::kDefaultSeparator) : separator.toStdString();
}

}  // namespace ui
