/*
 * Walks the window with Tab and checks what the accessibility layer reports at each stop. A box is
 * named after its caption, has the editable-text role and is read-only only when its control kind
 * says so. The picture has a fixed name. Labels are static text and cannot take focus, and the
 * title label is read as its own text.
 */
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "layout/controls.hpp"
#include "layout/spoken.hpp"
#include "tests/ui/window_fixture.hpp"

namespace ui::testing {
namespace {

TEST_F(WindowTest, AScreenReaderNamesEveryStopInTabOrder) {
  // Relies on focus starting at the first tab stop. Each pass checks the focused widget and then
  // presses Tab, so the list must follow the window's focus chain, and any mismatch stops the test
  // at the object-name check.
  for (const layout::ControlRecord* stop : layout::TabStops()) {
    const std::string name = layout::ObjectName(*stop);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused->objectName().toStdString(), name);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(focused);
    ASSERT_NE(spoken, nullptr) << name;
    // Every stop that is not a box is taken to be the picture.
    if (layout::BoxOf(*stop)) {
      const layout::ControlRecord* caption = layout::CaptionOf(*stop);
      ASSERT_NE(caption, nullptr) << name;
      EXPECT_EQ(spoken->text(QAccessible::Name).toStdString(), layout::SpokenName(caption->text));
      EXPECT_EQ(spoken->role(), QAccessible::EditableText) << name;
      EXPECT_EQ(spoken->state().readOnly, stop->kind == layout::ControlKind::ReadOnlyTextBox)
          << name;
    } else {
      EXPECT_EQ(spoken->text(QAccessible::Name).toStdString(), layout::kPictureName) << name;
    }
    EXPECT_TRUE(spoken->state().focusable) << name;
    QTest::keyClick(focused, Qt::Key_Tab);
  }
}

TEST_F(WindowTest, LabelsArePlainTextOutOfTheTabChain) {
  for (const layout::ControlRecord& record : layout::kControls) {
    if (record.kind != layout::ControlKind::Label) {
      continue;
    }
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(window_->Control(record));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->role(), QAccessible::StaticText) << layout::ObjectName(record);
    EXPECT_FALSE(label->state().focusable) << layout::ObjectName(record);
  }
  const layout::ControlRecord* title = layout::FindControl(layout::kTitleLabel);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window_->Control(*title))
                ->text(QAccessible::Name)
                .toStdString(),
            title->text);
}

}  // namespace
}  // namespace ui::testing
