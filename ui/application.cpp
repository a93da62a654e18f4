#include "ui/application.hpp"

#include <QApplication>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>

#include "ui/accessible_text_box.hpp"
#include "ui/app_identity.hpp"

namespace ui {

void PrepareApplication() {
  QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
  QApplication::setStyle(fusion);
  QApplication::setPalette(fusion->standardPalette());
  QApplication::setWindowIcon(CloudIcon());  // the window shows it too: it has none of its own
  // Lets desktop shells (Wayland ones in particular) find the desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  // Assistive technology takes the program's language from the default locale; results keep the
  // user's own decimal separator (UserDecimalSeparator reads the system locale).
  QLocale::setDefault(QLocale(QLocale::Spanish));
  InstallAccessibleInterfaces();
}

QIcon CloudIcon() {
  QIcon icon;
  for (const int size : {16, 32}) {
    icon.addFile(QStringLiteral(":/icons/cloud-%1.png").arg(size), QSize(size, size));
    icon.addFile(QStringLiteral(":/icons/cloud-%1@2x.png").arg(size), QSize(2 * size, 2 * size));
  }
  return icon;
}

std::string UserDecimalSeparator() {
  const QString separator = QLocale::system().decimalPoint();
  return separator.isEmpty() ? std::string(".") : separator.toStdString();
}

}  // namespace ui
