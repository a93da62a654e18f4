#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "tests/support/spoken_boxes.hpp"
#include "tests/ui/window_fixture.hpp"

namespace ui::testing {
namespace {

TEST_F(WindowTest, AScreenReaderNamesEveryBoxInTabOrder) {
  for (const auto& [box, name] : layout::testing::kSpokenBoxes) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused->objectName().toStdString(), box);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(focused);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name).toStdString(), name);
    EXPECT_EQ(spoken->role(), QAccessible::EditableText) << box;
    const bool result = box.starts_with('R') && box != "R(13)";
    EXPECT_EQ(spoken->state().readOnly, result) << box;
    EXPECT_TRUE(spoken->state().focusable) << box;
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  QAccessibleInterface* picture =
      QAccessible::queryAccessibleInterface(QApplication::focusWidget());
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "Picture1");
  EXPECT_FALSE(picture->text(QAccessible::Name).isEmpty());
}

TEST_F(WindowTest, TitleAndHeadersArePlainText) {
  for (const char* name : {"lblTit", "Label3", "Label4", "Label5", "Label6", "Label7"}) {
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(window_->Control(name));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->role(), QAccessible::StaticText) << name;
    EXPECT_FALSE(label->state().focusable) << name;
  }
  QAccessibleInterface* title = QAccessible::queryAccessibleInterface(window_->Control("lblTit"));
  EXPECT_TRUE(title->text(QAccessible::Name).startsWith("ANALISIS DE UN TRAMO"));
}

}  // namespace
}  // namespace ui::testing
