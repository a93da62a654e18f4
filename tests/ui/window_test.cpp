/*
 * Checks the window against the layout tables and the core: its opening state, the controls lying
 * outside the opening client area, the tab order, one run for each change to an input, very long
 * texts, read-only result boxes, a typed utilisation, the locale separator, fonts, and clicks that
 * must change nothing. Each test starts from the fixture's freshly opened window with the default
 * separator, and counts runs from zero.
 */
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <vector>

#include "layout/controls.hpp"
#include "layout/layout.hpp"
#include "layout/units.hpp"
#include "tests/ui/window_fixture.hpp"

namespace ui::testing {
namespace {

// Takes the client size from the layout in pixels, to compare with the window's size.
QSize ClientSize() {
  const layout::PixelRect client = layout::ClientPixels();
  return {client.width, client.height};
}

TEST_F(WindowTest, OpensWithTheResultsOfItsInputs) {
  EXPECT_EQ(window_->windowTitle(), ToQString(layout::kWindow.title));
  EXPECT_EQ(window_->objectName(), ToQString(layout::kWindow.name));
  EXPECT_EQ(window_->size(), ClientSize());
  for (const calc::Box input : calc::kInputs) {
    EXPECT_EQ(Box(input)->text().toStdString(),
              layout::FindControl(layout::ObjectName(input))->text);
  }
  // The table's own results are those of another angle.
  ExpectResultsOfCore("");
  EXPECT_EQ(Runs(), 0) << "the start-up recalculation happens before the window is shown";
  EXPECT_EQ(QApplication::focusWidget(), Box(calc::kDiameter));
}

TEST_F(WindowTest, TwoControlsLieBelowTheOpeningClientArea) {
  QStringList hidden;
  int controls = 0;
  int bottom = 0;
  // Only direct children are counted, so a control's own inner widgets don't inflate the count
  // compared with kControls.
  for (QWidget* control : window_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    ++controls;
    // A control counts as hidden only when it does not overlap the window's rectangle at all.
    if (!window_->rect().intersects(control->geometry())) {
      hidden << control->objectName();
    }
    // QRect::bottom() is inclusive, so one is added: a control at y 10 that is 20 pixels high
    // gives 29 + 1 = 30.
    bottom = std::max(bottom, control->geometry().bottom() + 1);
  }
  EXPECT_EQ(controls, static_cast<int>(layout::kControls.size()));
  EXPECT_EQ(hidden, QStringList({"Label2(5)", "R(6)"}));

  // Growing the window to that bottom must bring both hidden controls fully into view.
  window_->resize(window_->width(), bottom);
  for (const char* name : {"Label2(5)", "R(6)"}) {
    EXPECT_TRUE(window_->rect().contains(window_->Control(name)->geometry())) << name;
  }
}

// Presses the key on the focused control that many times; returns where the focus was each time.
QStringList FocusWalk(Qt::Key key, Qt::KeyboardModifiers modifiers, int presses) {
  // The list starts with the focus before any press, so it holds presses + 1 names.
  QStringList visited{QApplication::focusWidget()->objectName()};
  for (int press = 0; press < presses; ++press) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    visited << QApplication::focusWidget()->objectName();
  }
  return visited;
}

TEST_F(WindowTest, TabVisitsTheStopsInOrderAndComesBack) {
  QStringList tabOrder;
  for (const layout::ControlRecord* stop : layout::TabStops()) {
    tabOrder << ToQString(layout::ObjectName(*stop));
  }
  const QString first = tabOrder.front();
  const int stops = static_cast<int>(tabOrder.size());
  // After as many presses as there are stops, the focus comes back to the first: with stops A, B,
  // C this is A, B, C, A.
  EXPECT_EQ(FocusWalk(Qt::Key_Tab, Qt::NoModifier, stops), tabOrder + QStringList{first});

  const QStringList reversed(tabOrder.rbegin(), tabOrder.rend());
  // Backtab goes from the first stop to the last: with stops A, B, C this is A, C, B, A.
  EXPECT_EQ(FocusWalk(Qt::Key_Backtab, Qt::ShiftModifier, stops), QStringList{first} + reversed);
}

TEST_F(WindowTest, EveryEditOfAnInputIsOneRun) {
  QLineEdit* angle = Box(calc::kAngle);
  angle->setFocus();
  angle->selectAll();
  // Emptying the angle is one run; it gives "Infinito" for the hydraulic radius and depth and no
  // velocity.
  QTest::keyClick(angle, Qt::Key_Delete);
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(Box(calc::kHydraulicRadius)->text(), "Infinito");
  EXPECT_EQ(Box(calc::kHydraulicDepth)->text(), "Infinito");
  EXPECT_EQ(Box(calc::kVelocity)->text(), "");
  EXPECT_EQ(Box(calc::kUtilisation)->text(), "25") << "a run without flow keeps K";

  // Each key is a change of its own, so after "150" there have been 1 + 3 = 4 runs.
  for (const char key : {'1', '5', '0'}) {
    QTest::keyClick(angle, key);
    ExpectResultsOfCore("25");
  }
  EXPECT_EQ(Runs(), 4);
  EXPECT_EQ(Box(calc::kAngleInRadians)->text(), "2.6180");

  // Backspace leaves "15"; the utilisation shown after that run is passed on as the earlier one.
  QTest::keyClick(angle, Qt::Key_Backspace);
  EXPECT_EQ(Runs(), 5);
  ExpectResultsOfCore(Box(calc::kUtilisation)->text());

  // The undo is itself a change to the text, and so one more run.
  QTest::keyClick(angle, Qt::Key_Z, Qt::ControlModifier);  // undo the deletion
  EXPECT_EQ(angle->text(), "150");
  EXPECT_EQ(Runs(), 6);

  QApplication::clipboard()->setText("120");
  angle->selectAll();
  // Replacing a selection by pasting counts as a single change, not as a deletion followed by an
  // insertion.
  QTest::keyClick(angle, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(angle->text(), "120");
  EXPECT_EQ(Runs(), 7) << "a paste over a selection is one change";
  EXPECT_EQ(Box(calc::kAngleInRadians)->text(), "2.0944");

  angle->selectAll();
  // Cutting the whole text empties the angle, which gives 0.0000 radians.
  QTest::keyClick(angle, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Runs(), 8);
  EXPECT_EQ(Box(calc::kAngleInRadians)->text(), "0.0000");
}

TEST_F(WindowTest, EveryInputBoxRecalculatesEveryResult) {
  // Each edit is appended to the end of the box's text; "-" and "x" make the input unreadable but
  // still change it, so each edit is still one run.
  const struct {
    calc::Box box;
    const char* text;
  } edits[] = {{calc::kDiameter, "5"},
               {calc::kRoughness, "3"},
               {calc::kSlope, "-"},
               {calc::kDiameter, "x"},
               {calc::kSlope, "2"}};
  int expectedRuns = 0;
  for (const auto& edit : edits) {
    // Read again before every edit, since an earlier run may have replaced the utilisation.
    const QString prior = Box(calc::kUtilisation)->text();
    QLineEdit* box = Box(edit.box);
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, edit.text);
    EXPECT_EQ(Runs(), ++expectedRuns) << box->objectName().toStdString();
    ExpectResultsOfCore(prior);
  }
}

TEST_F(WindowTest, BoxesTakeTextsOfAnyLength) {
  // A "1" followed by 100000 zeros, which is 10^100000 and far beyond the range of a double.
  const QString longText = "1" + QString(100000, '0');
  QApplication::clipboard()->setText(longText);
  QLineEdit* slope = Box(calc::kSlope);
  slope->selectAll();
  QTest::keyClick(slope, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(slope->text(), longText);
  // The whole paste is a single run, whatever its length.
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(Box(calc::kVelocity)->text(), "") << "a slope beyond the double range computes no flow";
  EXPECT_EQ(Box(calc::kAngleInRadians)->text(), "2.0944");
}

TEST_F(WindowTest, TypedAndDeletedDigitGiveTwoRuns) {
  QLineEdit* diameter = Box(calc::kDiameter);
  diameter->end(false);
  // Typing a digit and deleting it gives two runs even though the text ends as it began, and the
  // results return to their opening values.
  QTest::keyClick(diameter, '5');
  QTest::keyClick(diameter, Qt::Key_Backspace);
  EXPECT_EQ(Runs(), 2);
  EXPECT_EQ(Box(calc::kAngleInRadians)->text(), "2.0944");
  EXPECT_EQ(Box(calc::kUtilisation)->text(), "25");
}

TEST_F(WindowTest, ResultBoxesRefuseEditsButCopy) {
  QApplication::clipboard()->setText("999");
  // The clipboard holds "999" beforehand, so a paste that got through would show in the text.
  for (const calc::Box box : calc::kResults) {
    if (box == calc::kUtilisation) {
      continue;  // the one result box that takes typing
    }
    QLineEdit* result = Box(box);
    const QString before = result->text();
    SCOPED_TRACE(result->objectName().toStdString());
    // Read-only yet enabled and focusable, so their text can still be selected and copied.
    EXPECT_TRUE(result->isReadOnly());
    EXPECT_TRUE(result->isEnabled());
    EXPECT_EQ(result->focusPolicy(), Qt::StrongFocus);
    result->setFocus();
    result->end(false);
    // Every kind of edit is tried, and afterwards the text must be exactly as it was before.
    QTest::keyClicks(result, "12");
    QTest::keyClick(result, Qt::Key_Backspace);
    QTest::keyClick(result, Qt::Key_Home);
    QTest::keyClick(result, Qt::Key_Delete);
    result->selectAll();
    QTest::keyClick(result, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(result, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(result, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(result->text(), before);
    // Copying is checked only for a box that shows some text.
    if (!before.isEmpty()) {
      result->selectAll();
      QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
      EXPECT_EQ(QApplication::clipboard()->text(), before);
    }
  }
  // Nothing done to the result boxes started a run.
  EXPECT_EQ(Runs(), 0);
}

TEST_F(WindowTest, TypedUtilisationStartsNoRunAndLastsUntilTheNextFlow) {
  QLineEdit* utilisation = Box(calc::kUtilisation);
  utilisation->setFocus();
  utilisation->selectAll();
  // Typing into the utilisation changes only its own text and starts no run.
  QTest::keyClicks(utilisation, "mine");
  EXPECT_EQ(utilisation->text(), "mine");
  EXPECT_EQ(Runs(), 0);

  QLineEdit* roughness = Box(calc::kRoughness);
  roughness->selectAll();
  // A roughness of "0" gives no flow, so the velocity is empty and the typed utilisation stays.
  QTest::keyClick(roughness, '0');
  EXPECT_EQ(Box(calc::kVelocity)->text(), "");
  EXPECT_EQ(utilisation->text(), "mine");

  // Typing on to "0.009" gives a flow again, which replaces the utilisation with "25".
  QTest::keyClicks(roughness, ".009");
  EXPECT_EQ(utilisation->text(), "25");
}

TEST_F(WindowTest, ResultsUseTheLocaleSeparator) {
  // Reopens the window with "," as the separator: the results show commas, while the angle typed
  // with a dot is still read.
  Open(",");
  EXPECT_EQ(Box(calc::kArea)->text(), "0,0061");
  EXPECT_EQ(Box(calc::kHydraulicDepth)->text(), "0,0355");
  QLineEdit* angle = Box(calc::kAngle);
  angle->selectAll();
  QTest::keyClicks(angle, "147.5");
  EXPECT_EQ(Box(calc::kAngleInRadians)->text(), "2,5744");
  EXPECT_EQ(Box(calc::kUtilisation)->text(), "36");
}

TEST_F(WindowTest, LayoutFacesAreDrawnByScalableStandIns) {
  // The bitmap "MS Sans Serif" would draw the bold captions regular.
  EXPECT_FALSE(Box(calc::kDiameter)->font().families().contains("MS Sans Serif"));
  const QFontInfo sans(Box(calc::kDiameter)->font());
  const QFontInfo serif(window_->Control("Label3")->font());
  // Either the Windows face or its Liberation counterpart is accepted, depending on which fonts
  // are installed.
  EXPECT_TRUE(sans.family() == "Microsoft Sans Serif" || sans.family() == "Liberation Sans")
      << sans.family().toStdString();
  EXPECT_TRUE(serif.family() == "Times New Roman" || serif.family() == "Liberation Serif")
      << serif.family().toStdString();
  // Each control's style and size as the table gives them, at 96 dots per inch.
  for (const layout::ControlRecord& record : layout::kControls) {
    // Controls whose record names no font face are skipped.
    if (record.font.face.empty()) {
      continue;
    }
    const QFontInfo drawn(window_->Control(record)->font());
    EXPECT_EQ(drawn.bold(), record.font.bold) << layout::ObjectName(record);
    EXPECT_EQ(drawn.italic(), record.font.italic) << layout::ObjectName(record);
    // At 96 dots per inch a point is 4/3 of a pixel, so for example 12 points become 16 pixels.
    EXPECT_EQ(drawn.pixelSize(), layout::PointsToPixels(record.font.points))
        << layout::ObjectName(record);
  }
}

TEST_F(WindowTest, ClicksOnLabelsPictureAndResultsChangeNoText) {
  std::vector<QString> before;
  // Collects the texts of every line edit in the window, at any depth, in findChildren order.
  const auto texts = [this] {
    std::vector<QString> all;
    for (auto* box : window_->findChildren<QLineEdit*>()) {
      all.push_back(box->text());
    }
    return all;
  };
  before = texts();
  // Labels, the picture and a result box are each clicked once and then double-clicked.
  for (const char* name : {"lblTit", "Label7", "Picture1", "R(3)", "Label2(8)"}) {
    QWidget* control = window_->Control(name);
    QTest::mouseClick(control, Qt::LeftButton);
    QTest::mouseDClick(control, Qt::LeftButton);
  }
  // A double click on the window itself, at its bottom-right corner.
  QTest::mouseDClick(window_.get(), Qt::LeftButton, {}, window_->rect().bottomRight());
  // None of the clicks changed a text or started a run.
  EXPECT_EQ(texts(), before);
  EXPECT_EQ(Runs(), 0);
}

}  // namespace
}  // namespace ui::testing
