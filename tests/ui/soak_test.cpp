// Random edits of the real window's boxes, each checked against the core over a plain sheet.
// The seed is printed with a failure; CALCULO_SOAK_SEED reruns one seed, CALCULO_SOAK_EDITS
// changes the number of edits.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

#include "tests/ui/window_fixture.hpp"

namespace ui::testing {
namespace {

// Used when CALCULO_SOAK_SEED is unset or does not parse as an integer.
constexpr unsigned kDefaultSeed = 20261211;
constexpr int kDefaultEdits = 20000;

// qEnvironmentVariableIntValue clears ok for a missing or non-numeric value, so a garbled variable
// falls back to the default instead of becoming zero.
int EnvironmentNumber(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

// Characters a user might type: the number's own, their neighbours, and some that are not.
const QString kTyped = QStringLiteral("0123456789+-.,eE  abcxyz\u00BA\u00E9\u00A0");
// Only these reach a box through a paste: beyond Latin-1, or not typeable as a key.
const QString kPastedOnly = QStringLiteral("\u066B\u2009\uFF11\u20AC\t\r\n");

// All randomness comes from one mt19937 seeded once, so a given seed replays the same edits as
// long as the calls happen in the same order.
class Soak {
 public:
  explicit Soak(unsigned seed) : random_(seed) {}

  // Gives a uniform value from 0 to bound - 1; for example, Below(10) yields 0 to 9.
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

  QChar AnyChar() {
    // One character in eight comes from the paste-only pool.
    const QString& pool = Below(8) == 0 ? kPastedOnly : kTyped;
    return pool[Below(static_cast<int>(pool.size()))];
  }

  // The length is uniform from 0 to maxLength inclusive, so the text may be empty.
  QString AnyText(int maxLength) { return TextOfLength(Below(maxLength + 1)); }

  QString TextOfLength(int length) {
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
      // The first ten characters of kTyped are the digits; one character in twenty is drawn from
      // the wider pools instead.
      text += Below(20) == 0 ? AnyChar() : kTyped[Below(10)];  // mostly digits
    }
    return text;
  }

  // One edit of the box as a user would make it; returns what it was, for a failure message.
  QString Edit(QLineEdit* box) {
    // Before every edit the cursor is put anywhere from the start of the text to its end,
    // inclusive.
    box->setCursorPosition(Below(static_cast<int>(box->text().size()) + 1));
    // Out of ten: typing has weight 3, a single-character paste 2, and a long paste, cut,
    // delete-all, undo and backspace 1 each.
    switch (Below(10)) {
      case 0:
      case 1:
      case 2: {
        const QChar c = kTyped[Below(static_cast<int>(kTyped.size()))];
        // With Key_unknown the box receives only the character's text; only kTyped is used because
        // the other pool cannot be typed as a key.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        return QStringLiteral("type '%1'").arg(c);
      }
      case 3: {
        // One long paste in a thousand is 100000 characters long.
        const bool huge = Below(1000) == 0;
        QApplication::clipboard()->setText(huge ? TextOfLength(100000) : AnyText(200));
        if (Below(2) == 0) {
          box->selectAll();
        }
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        return huge ? QStringLiteral("paste a long text") : QStringLiteral("paste");
      }
      case 4:
        // The selection starts anywhere up to the end of the text and covers 0 to 4 characters.
        box->setSelection(Below(static_cast<int>(box->text().size()) + 1), Below(5));
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        return QStringLiteral("cut");
      case 5:
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        return QStringLiteral("select all and delete");
      case 6:
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        return QStringLiteral("undo");
      case 7:
        QTest::keyClick(box, Qt::Key_Backspace);
        return QStringLiteral("backspace");
      default: {
        const QChar c = AnyChar();
        QApplication::clipboard()->setText(QString(c));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // The failure message shows the code point as four hex digits, so a tab is shown as
        // U+0009.
        return QStringLiteral("paste U+%1").arg(c.unicode(), 4, 16, QChar('0'));
      }
    }
  }

 private:
  std::mt19937 random_;
};

// The inputs and the one result box that takes typing.
const std::array kEditable = {calc::kDiameter, calc::kAngle, calc::kRoughness, calc::kSlope,
                              calc::kUtilisation};

TEST_F(WindowTest, SurvivesRandomEditsWithTheCoresResults) {
  const auto seed =
      static_cast<unsigned>(EnvironmentNumber("CALCULO_SOAK_SEED", static_cast<int>(kDefaultSeed)));
  const int edits = EnvironmentNumber("CALCULO_SOAK_EDITS", kDefaultEdits);
  Soak soak(seed);
  int changes = 0;
  qsizetype longest = 0;

  for (int edit = 0; edit < edits; ++edit) {
    // Picks one of the five editable boxes.
    const calc::Box edited = kEditable[static_cast<std::size_t>(soak.Below(kEditable.size()))];
    QLineEdit* box = Box(edited);
    box->setFocus();
    // The box's text, the results and the run count are saved before the edit, to compare with
    // afterwards.
    const QString textBefore = box->text();
    const QStringList resultsBefore = ResultTexts();
    const int runsBefore = Runs();

    const QString what = soak.Edit(box);
    const std::string where = "seed " + std::to_string(seed) + ", edit " + std::to_string(edit) +
                              ": " + what.toStdString() + " in " + box->objectName().toStdString();

    // Only an actual change of text is expected to start a run.
    const bool changed = box->text() != textBefore;
    changes += changed ? 1 : 0;
    longest = std::max(longest, box->text().size());
    // An edit of the utilisation starts no run and alters no result except its own text.
    if (edited == calc::kUtilisation) {
      ASSERT_EQ(Runs(), runsBefore) << where;
      QStringList expected = resultsBefore;
      expected[calc::kUtilisation.index] = box->text();
      ASSERT_EQ(ResultTexts(), expected) << where;
      continue;
    }
    // An input edit that leaves the text as it was starts no run, such as a backspace at the start
    // of the text.
    ASSERT_EQ(Runs(), runsBefore + (changed ? 1 : 0)) << where;
    const calc::testing::NamedInputSheet core =
        CoreResults(resultsBefore[calc::kUtilisation.index]);
    const QStringList results = ResultTexts();
    for (const calc::Box result : calc::kResults) {
      const QString& shown = results[result.index];
      // No result may show "nan" or "inf", even after an edit that changed nothing.
      ASSERT_FALSE(shown.contains("nan") || shown.contains("inf")) << where;
      // The section factor is left out here because it must always be empty, which is checked
      // below.
      if (changed && result != calc::kSectionFactor) {
        ASSERT_EQ(shown.toStdString(), core[result]) << where << ", R(" << result.index << ")";
      }
    }
    ASSERT_EQ(results[calc::kSectionFactor.index], "") << where;
    // An edit that left the text as it was must leave every result as it was.
    if (!changed) {
      ASSERT_EQ(results, resultsBefore) << where;
    }
  }
  // The summary makes it possible to see how many of the edits actually exercised a run.
  std::printf("%d edits with seed %u: %d changed a text, %d runs, longest text %lld\n", edits, seed,
              changes, Runs(), static_cast<long long>(longest));
}

}  // namespace
}  // namespace ui::testing
