/*
 * Gives screen readers the line edits' text and editing through Qt's text and editable-text
 * interfaces, and gives the FrmDatos window a frame role. InstallAccessibleInterfaces registers
 * CreateInterface, which Qt calls with a class name and an object. Each query reads the box's
 * current text, and offsets from the caller are clamped to 0 through the text's length. The
 * boundary queries map Qt's unit kinds onto the layout's finders. Edits go through the box's own
 * selection and insert calls.
 */
#include "ui/accessible_text_box.hpp"

#include <QFontMetrics>
#include <QLocale>
#include <algorithm>
#include <string_view>

#include "layout/text_boundary.hpp"
#include "ui/frm_datos.hpp"

namespace ui {
namespace {

// NoBoundary, and any value the switch does not list, gives Whole: the entire text as one unit.
layout::TextBoundary ToBoundary(QAccessible::TextBoundaryType type) {
  switch (type) {
    case QAccessible::CharBoundary:
      return layout::TextBoundary::Character;
    case QAccessible::WordBoundary:
      return layout::TextBoundary::Word;
    case QAccessible::SentenceBoundary:
      return layout::TextBoundary::Sentence;
    case QAccessible::ParagraphBoundary:
      return layout::TextBoundary::Paragraph;
    case QAccessible::LineBoundary:
      return layout::TextBoundary::Line;
    case QAccessible::NoBoundary:
      break;
  }
  return layout::TextBoundary::Whole;
}

// Views the UTF-16 units without copying, so offsets count UTF-16 units, as Qt's offsets do.
std::u16string_view View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

using Finder = layout::TextRange (*)(std::u16string_view, std::size_t, layout::TextBoundary);

// A negative offset is read as 0. The finder's range is written to both out-parameters, and the
// text between them is returned.
QString Unit(const QString& text, int offset, QAccessible::TextBoundaryType type, Finder find,
             int* startOffset, int* endOffset) {
  const layout::TextRange range =
      find(View(text), static_cast<std::size_t>(std::max(offset, 0)), ToBoundary(type));
  *startOffset = static_cast<int>(range.start);
  *endOffset = static_cast<int>(range.end);
  return text.mid(*startOffset, *endOffset - *startOffset);
}

// Returning nullptr leaves the object to Qt's own interfaces.
QAccessibleInterface* CreateInterface(const QString& key, QObject* object) {
  if (key == QLatin1String("QLineEdit")) {
    if (auto* box = qobject_cast<QLineEdit*>(object)) {
      return new AccessibleTextBox(box);
    }
  }
  if (key == QLatin1String(FrmDatos::staticMetaObject.className())) {
    // A plain widget would be a "filler"; screen readers look for a frame.
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

AccessibleTextBox::AccessibleTextBox(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

// The constructor only receives a QLineEdit, so this cast holds.
QLineEdit* AccessibleTextBox::Box() const {
  return static_cast<QLineEdit*>(widget());
}

// With a text of length 5, an offset of -3 gives 0 and an offset of 9 gives 5.
int AccessibleTextBox::Clamp(int offset) const {
  return std::clamp(offset, 0, static_cast<int>(Box()->text().size()));
}

// The read-only check runs on every request, so a box made read-only stops offering editing from
// its next query onward.
void* AccessibleTextBox::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  if (type == QAccessible::EditableTextInterface && !Box()->isReadOnly()) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleTextBox::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = Box()->isReadOnly();
  state.editable = !state.readOnly;
  state.selectableText = true;
  state.multiLine = false;
  return state;
}

QString AccessibleTextBox::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) {
    return Box()->text();
  }
  return QAccessibleWidget::text(kind);
}

void AccessibleTextBox::setText(QAccessible::Text kind, const QString& text) {
  if (kind == QAccessible::Value && !Box()->isReadOnly()) {
    Box()->setText(text);
    return;
  }
  QAccessibleWidget::setText(kind, text);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> AccessibleTextBox::relations(
    QAccessible::Relation match) const {
  // Only the caption: Qt would also name the window, whose slot a box's signal reaches, as
  // controlled by the box.
  return QAccessibleWidget::relations(match & QAccessible::Label);
}

// The box has at most one selection, index 0. Any other index, or no selection, reports the range
// 0 to 0.
void AccessibleTextBox::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex == 0 && Box()->hasSelectedText()) {
    *startOffset = Box()->selectionStart();
    *endOffset = Box()->selectionEnd();
  }
}

int AccessibleTextBox::selectionCount() const {
  return Box()->hasSelectedText() ? 1 : 0;
}

// A line edit holds only one selection, so adding one replaces it.
void AccessibleTextBox::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void AccessibleTextBox::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) {
    Box()->deselect();
  }
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) {
    const int start = Clamp(startOffset);
    // An end before the start gives a negative length, which QLineEdit takes as a selection
    // running backwards from the start: start 4 and end 1 give setSelection(4, -3).
    Box()->setSelection(start, Clamp(endOffset) - start);
  }
}

int AccessibleTextBox::cursorPosition() const {
  return Box()->cursorPosition();
}

void AccessibleTextBox::setCursorPosition(int position) {
  Box()->setCursorPosition(Clamp(position));
}

QString AccessibleTextBox::text(int startOffset, int endOffset) const {
  const QString all = Box()->text();
  const int start = Clamp(startOffset);
  // A negative end means the end of the text: for "12,5", offsets 1 and -1 give ",5".
  const int end = endOffset < 0 ? static_cast<int>(all.size()) : Clamp(endOffset);
  return start < end ? all.mid(start, end - start) : QString();
}

QString AccessibleTextBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
  return Unit(Box()->text(), offset, boundaryType, layout::TextUnitBefore, startOffset, endOffset);
}

QString AccessibleTextBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
  return Unit(Box()->text(), offset, boundaryType, layout::TextUnitAfter, startOffset, endOffset);
}

QString AccessibleTextBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
  return Unit(Box()->text(), offset, boundaryType, layout::TextUnitAt, startOffset, endOffset);
}

int AccessibleTextBox::characterCount() const {
  return static_cast<int>(Box()->text().size());
}

// For example, with the caret at position 2 and its centre at x = 30, offset 4 lies at x = 30 +
// advance of the first 4 characters minus advance of the first 2. Past the last character, the
// width is 1.
QRect AccessibleTextBox::characterRect(int offset) const {
  // The caret's rectangle, which a line edit gives to input methods, is the one place Qt tells
  // where its text stands; the other characters are measured from it.
  const QString all = Box()->text();
  const int at = Clamp(offset);
  const QFontMetrics metrics(Box()->font());
  const QRect caret = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int caretX = caret.center().x();
  const int x = caretX + metrics.horizontalAdvance(all.left(at)) -
                metrics.horizontalAdvance(all.left(Box()->cursorPosition()));
  const int width = at < all.size() ? metrics.horizontalAdvance(all.mid(at, 1)) : 1;
  const QRect local(x, caret.top(), width, caret.height());
  // The rectangle is mapped to screen coordinates, the ones offsetAtPoint takes back.
  return QRect(Box()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleTextBox::offsetAtPoint(const QPoint& point) const {
  const QPoint local = Box()->mapFromGlobal(point);
  // A point outside the box gives -1.
  if (!Box()->rect().contains(local)) {
    return -1;
  }
  return Box()->cursorPositionAt(local);
}

void AccessibleTextBox::scrollToSubstring(int startIndex, int endIndex) {
  // A line edit scrolls to show its caret, and no other way.
  Box()->setCursorPosition(Clamp(endIndex));
  Box()->setCursorPosition(Clamp(startIndex));
}

QString AccessibleTextBox::attributes(int offset, int* startOffset, int* endOffset) const {
  // Every character of a box looks alike: one run over the whole text, holding any offset. Its
  // language is where a screen reader (Orca) looks for the voice to read the text with.
  Q_UNUSED(offset);
  *startOffset = 0;
  *endOffset = characterCount();
  return QStringLiteral("language:%1;").arg(Box()->locale().bcp47Name());
}

// Deletion is a replacement with empty text.
void AccessibleTextBox::deleteText(int startOffset, int endOffset) {
  replaceText(startOffset, endOffset, QString());
}

// Insertion is a replacement of an empty range at the offset.
void AccessibleTextBox::insertText(int offset, const QString& text) {
  replaceText(offset, offset, text);
}

void AccessibleTextBox::replaceText(int startOffset, int endOffset, const QString& text) {
  if (Box()->isReadOnly()) {
    return;
  }
  // As typing does it, so that the change is one edit that undo takes back.
  const int start = Clamp(startOffset);
  // The max guards an end before the start: start 3 and end 1 select nothing, and the text goes in
  // at 3.
  Box()->setSelection(start, std::max(Clamp(endOffset) - start, 0));
  Box()->insert(text);
}

void InstallAccessibleInterfaces() {
  QAccessible::installFactory(CreateInterface);
}

}  // namespace ui
