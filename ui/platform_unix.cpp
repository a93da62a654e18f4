#include <QFont>

#include "ui/platform.hpp"

namespace ui::platform {

void PrepareProcess() {}

void SubstituteFonts() {
  // Used only where the named face is missing; both have the metrics of the face they replace.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

}  // namespace ui::platform
