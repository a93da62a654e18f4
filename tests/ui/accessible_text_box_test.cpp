/*
 * Checks the text interface that Qt's accessibility layer gives the window's line edits. It covers
 * how a text is cut into characters, words and whole units at each offset, and the attribute runs.
 * It checks which boxes are editable and that caret, selection and inserted text reach the box
 * itself. It also checks that each box and its caption point at each other and that no two boxes
 * or panels are announced alike. Most text checks write into R(6) and read the text back through
 * the interface.
 */
#include <QAccessible>
#include <QLabel>
#include <QLocale>
#include <QSet>
#include <utility>
#include <vector>

#include "layout/controls.hpp"
#include "layout/layout.hpp"
#include "layout/spoken.hpp"
#include "tests/ui/window_fixture.hpp"

namespace ui::testing {
namespace {

// Records a non-fatal failure when the widget has no accessible interface, then returns the result
// as it is.
QAccessibleInterface* Spoken(QWidget* widget) {
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(spoken, nullptr);
  return spoken;
}

QAccessibleTextInterface* TextOf(QWidget* box) {
  QAccessibleTextInterface* text = Spoken(box)->textInterface();
  EXPECT_NE(text, nullptr);
  return text;
}

// A number of ten thousand characters with blanks between its groups.
QString LongText() {
  // Seven characters times 1429 copies is 10003 characters, cut to 10000, so the text ends partway
  // through a group, on "0.00".
  return QString("0.0061 ").repeated(1429).left(10000);
}

// Empty, one character, a plain number, a word, a number with a blank, a signed number and the
// long text: the edge cases each boundary is tried on.
const QString kTexts[] = {"", "0", "0.20", "Infinito", "1 000", "-0.0061", LongText()};

// Every boundary kind. The test below expects all but characters and words to give the whole text.
constexpr QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

class AccessibleTextBoxTest : public WindowTest {
 protected:
  // R(6): a box that no recalculation writes.
  QAccessibleTextInterface* ShowText(const QString& text) {
    Box("R(6)")->setText(text);
    return TextOf(Box("R(6)"));
  }
};

// What the unit at an offset must be, whatever its kind: within the text, holding the offset
// (at the end: a character is empty there, a word the last one), the whole text for a line.
TEST_F(AccessibleTextBoxTest, EveryUnitAtEveryOffsetHoldsItsOffset) {
  for (const QString& text : kTexts) {
    QAccessibleTextInterface* spoken = ShowText(text);
    const int length = static_cast<int>(text.size());
    for (const QAccessible::TextBoundaryType boundary : kBoundaries) {
      // The offset runs up to length inclusive, because the caret may sit after the last
      // character.
      for (int offset = 0; offset <= length; ++offset) {
        // Starting at -1 makes a call that leaves start or end unset fail the range check.
        int start = -1;
        int end = -1;
        const QString unit = spoken->textAtOffset(offset, boundary, &start, &end);
        const auto where = ::testing::Message() << "boundary " << boundary << " at " << offset
                                                << " of " << text.left(20).toStdString();
        // The range must lie inside the text, and the unit returned must be exactly that slice of
        // it.
        ASSERT_TRUE(0 <= start && start <= end && end <= length) << where;
        ASSERT_EQ(unit, text.mid(start, end - start)) << where;
        // A box holds one line, so sentence, paragraph, line and no boundary each span the text,
        // for example 0..4 for "0.20".
        if (boundary != QAccessible::CharBoundary && boundary != QAccessible::WordBoundary) {
          ASSERT_TRUE(start == 0 && end == length) << where;
        } else if (offset < length) {
          ASSERT_TRUE(start <= offset && offset < end) << where;
        } else if (boundary == QAccessible::CharBoundary || length == 0) {
          ASSERT_TRUE(start == length && end == length) << where;
        } else {
          ASSERT_TRUE(start < end && end == length) << where;
        }
      }
    }
  }
}

// One query: the text, boundary and offset, and the units expected before, at and after that
// offset. char16_t literals keep a character outside the basic plane as a surrogate pair.
struct UnitCase {
  const char16_t* text;
  QAccessible::TextBoundaryType boundary;
  int offset;
  const char16_t* before;
  const char16_t* at;
  const char16_t* after;
};

// A word keeps the blanks after it; at the end of the text the word is the one just passed.
const UnitCase kUnitCases[] = {
    {u"0.20", QAccessible::WordBoundary, 4, u"", u"0.20", u""},
    {u"0.20", QAccessible::CharBoundary, 4, u"0", u"", u""},
    {u"0.20", QAccessible::CharBoundary, 0, u"", u"0", u"."},
    {u"1 000", QAccessible::WordBoundary, 0, u"", u"1 ", u"000"},
    {u"1 000", QAccessible::WordBoundary, 1, u"", u"1 ", u"000"},
    {u"1 000", QAccessible::WordBoundary, 3, u"1 ", u"000", u""},
    {u"1 000", QAccessible::WordBoundary, 5, u"1 ", u"000", u""},
    {u"  12", QAccessible::WordBoundary, 0, u"", u"  ", u"12"},
    {u"a\U0001F600b", QAccessible::CharBoundary, 2, u"a", u"\U0001F600", u"b"},
    {u"-0.0061", QAccessible::LineBoundary, 7, u"", u"-0.0061", u""},
    {u"", QAccessible::WordBoundary, 0, u"", u"", u""},
};

// In the text of a, an emoji and b, the emoji takes offsets 1 and 2. So at offset 2, its second
// half, the character is still the whole pair, with "a" before it and "b" after it.
TEST_F(AccessibleTextBoxTest, UnitsBeforeAtAndAfterAnOffset) {
  for (const UnitCase& c : kUnitCases) {
    QAccessibleTextInterface* spoken = ShowText(QString::fromUtf16(c.text));
    // start and end are shared by the three calls and never checked here; only the returned
    // strings are compared.
    int start = 0;
    int end = 0;
    const auto where = ::testing::Message() << "boundary " << c.boundary << " at " << c.offset
                                            << " of " << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(spoken->textBeforeOffset(c.offset, c.boundary, &start, &end),
              QString::fromUtf16(c.before))
        << where;
    EXPECT_EQ(spoken->textAtOffset(c.offset, c.boundary, &start, &end), QString::fromUtf16(c.at))
        << where;
    EXPECT_EQ(spoken->textAfterOffset(c.offset, c.boundary, &start, &end),
              QString::fromUtf16(c.after))
        << where;
  }
}

TEST_F(AccessibleTextBoxTest, AttributeRunsHoldTheirOffset) {
  for (const QString& text : kTexts) {
    QAccessibleTextInterface* spoken = ShowText(text);
    const int length = static_cast<int>(text.size());
    for (int offset = 0; offset <= length; ++offset) {
      int start = -1;
      int end = -1;
      // At every offset, the end included, the only attribute is the layout's language. The run
      // must hold the offset, and only at the end may it stop at the offset.
      EXPECT_EQ(spoken->attributes(offset, &start, &end),
                QStringLiteral("language:%1;").arg(ToQString(layout::kLanguage)));
      ASSERT_TRUE(0 <= start && start <= offset && offset <= end && end <= length &&
                  (offset == length || offset < end))
          << offset << " of " << text.left(20).toStdString() << ": " << start << ".." << end;
    }
  }
}

// Among the result boxes only kUtilisation may be editable. For every box, the editable and
// read-only flags and the presence of an editable-text interface must agree with that.
TEST_F(AccessibleTextBoxTest, OnlyInputBoxesAndTheUtilisationAreEditable) {
  for (const calc::Box result : calc::kResults) {
    const std::string name = layout::ObjectName(result);
    QAccessibleInterface* spoken = Spoken(Box(result));
    const bool editable = result == calc::kUtilisation;
    EXPECT_EQ(spoken->state().editable, editable) << name;
    EXPECT_EQ(spoken->state().readOnly, !editable) << name;
    EXPECT_EQ(spoken->editableTextInterface() != nullptr, editable) << name;
  }
  for (const calc::Box input : calc::kInputs) {
    QAccessibleInterface* spoken = Spoken(Box(input));
    // Both flags are checked together, and a failure prints the box's index.
    EXPECT_TRUE(spoken->state().editable && !spoken->state().readOnly) << input.index;
    EXPECT_NE(spoken->editableTextInterface(), nullptr) << input.index;
  }
}

TEST_F(AccessibleTextBoxTest, CaretSelectionAndEditsGoThroughTheBox) {
  // Relies on the diameter box starting at "0.20", whose four characters fix the offsets below.
  QLineEdit* diameter = Box("D(0)");
  QAccessibleInterface* spoken = Spoken(diameter);
  QAccessibleTextInterface* text = spoken->textInterface();
  EXPECT_EQ(text->characterCount(), 4);
  EXPECT_EQ(text->text(0, -1), "0.20");
  EXPECT_EQ(spoken->text(QAccessible::Value), "0.20");

  text->setCursorPosition(2);
  EXPECT_EQ(diameter->cursorPosition(), 2);
  // Selection 0 from 1 to 3 covers ".2", the second and third characters.
  text->setSelection(0, 1, 3);
  EXPECT_EQ(diameter->selectedText(), ".2");
  int start = 0;
  int end = 0;
  text->selection(0, &start, &end);
  EXPECT_EQ(std::pair(start, end), std::pair(1, 3));
  EXPECT_EQ(text->selectionCount(), 1);
  text->removeSelection(0);
  EXPECT_EQ(text->selectionCount(), 0);

  const int runs = Runs();
  // Inserting at offset 4, the end, appends "5" and must cause exactly one more calculation run,
  // as counted by Runs.
  spoken->editableTextInterface()->insertText(4, "5");
  EXPECT_EQ(diameter->text(), "0.205");
  EXPECT_EQ(Runs(), runs + 1);
  // undo on the box takes the inserted text back out, so the edit through the interface went into
  // the box's own undo history.
  diameter->undo();
  EXPECT_EQ(diameter->text(), "0.20");
}

// Each box of the table with its caption.
std::vector<std::pair<const layout::ControlRecord*, const layout::ControlRecord*>> Captions() {
  // Pairs follow kControls order for the records BoxOf accepts. A box with no caption gets
  // nullptr, which the test below reports.
  std::vector<std::pair<const layout::ControlRecord*, const layout::ControlRecord*>> captions;
  for (const layout::ControlRecord& record : layout::kControls) {
    if (layout::BoxOf(record)) {
      captions.emplace_back(&record, layout::CaptionOf(record));
    }
  }
  return captions;
}

TEST_F(AccessibleTextBoxTest, EachBoxAndItsCaptionPointAtEachOther) {
  for (const auto& [box, caption] : Captions()) {
    const std::string name = layout::ObjectName(*box);
    ASSERT_NE(caption, nullptr) << name;
    QAccessibleInterface* spokenBox = Spoken(window_->Control(*box));
    QAccessibleInterface* spokenLabel = Spoken(window_->Control(*caption));
    // The box must have exactly one relation of any kind, its caption as Label, and the caption
    // exactly one Labelled relation back to the box.
    const auto labels = spokenBox->relations(QAccessible::AllRelations);
    ASSERT_EQ(labels.size(), 1) << name;
    EXPECT_EQ(labels[0].first, spokenLabel) << name;
    EXPECT_EQ(labels[0].second, QAccessible::Label) << name;
    const auto labelled = spokenLabel->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1) << name;
    EXPECT_EQ(labelled[0].first, spokenBox) << name;
    // A screen reader reads the box by its caption's name.
    EXPECT_EQ(spokenLabel->text(QAccessible::Name), spokenBox->text(QAccessible::Name)) << name;
  }
}

TEST_F(AccessibleTextBoxTest, NoTwoBoxesOrPanelsAreAnnouncedAlike) {
  // Name and description pairs. A repeated pair leaves the set smaller than the count of announced
  // widgets, and the final check fails.
  QSet<std::pair<QString, QString>> announced;
  int spokenCount = 0;
  auto announce = [&](QWidget* widget) {
    QAccessibleInterface* spoken = Spoken(widget);
    const QString description = spoken->text(QAccessible::Description);
    EXPECT_FALSE(description.isEmpty()) << widget->objectName().toStdString();
    announced.insert({spoken->text(QAccessible::Name), description});
    ++spokenCount;
  };
  for (const auto& [box, caption] : Captions()) {
    announce(window_->Control(*box));
  }
  for (const layout::Panel& panel : layout::kPanels) {
    // A panel's widget is found by taking its header string as the object name.
    announce(window_->Control(ToQString(panel.header)));
  }
  EXPECT_EQ(announced.size(), spokenCount);
}

TEST_F(AccessibleTextBoxTest, TheWindowIsAFrameInSpanish) {
  EXPECT_EQ(Spoken(window_.get())->role(), QAccessible::Window);
  EXPECT_EQ(Spoken(window_.get())->text(QAccessible::Name), ToQString(layout::kWindow.title));
  // QLocale() gives the process's default locale, which must be Spanish.
  EXPECT_EQ(QLocale().language(), QLocale::Spanish);
}

}  // namespace
}  // namespace ui::testing
