/*
 * Each test gets a fresh FrmDatos opened with a decimal separator, a QSignalSpy counting its
 * Recalculated signals, and lookups of its boxes by the layout's object names. Expected results
 * come from running calc::Recalculate over a NamedInputSheet filled from the window's four inputs,
 * so the window is always checked against the core rather than against fixed texts. The spy is
 * made only after the window is built, so signals sent while it is constructed are never counted.
 */
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>

#include "calc/recalculate.hpp"
#include "layout/controls.hpp"
#include "tests/support/named_input_sheet.hpp"
#include "ui/frm_datos.hpp"
#include "ui/utf8_text.hpp"

// Lets gtest print a QString in a failure message as quoted UTF-8 text, instead of as raw bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace ui::testing {

// An open, active window, as the program shows it at start.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(std::string(calc::kDefaultSeparator)); }

  // Replaces any earlier window and spy, so a test may call it again, with "," for example, and
  // Runs starts from zero. Waiting for the window to become active lets later key clicks reach the
  // focused box.
  void Open(const std::string& separator) {
    window_ = std::make_unique<FrmDatos>(separator);
    runs_ = std::make_unique<QSignalSpy>(window_.get(), &FrmDatos::Recalculated);
    window_->ShowCentred();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  QLineEdit* Box(const QString& name) const {
    // A missing box fails the test but does not stop it, and the caller then gets nullptr.
    auto* box = qobject_cast<QLineEdit*>(window_->Control(name));
    EXPECT_NE(box, nullptr) << name.toStdString();
    return box;
  }

  QLineEdit* Box(calc::Box box) const { return Box(ToQString(layout::ObjectName(box))); }

  // What the core computes over the window's four inputs and the given earlier utilisation.
  calc::testing::NamedInputSheet CoreResults(const QString& priorUtilisation) const {
    calc::testing::NamedInputSheet sheet;
    for (const calc::Box input : calc::kInputs) {
      sheet[input] = Box(input)->text().toStdString();
    }
    // The core is given the utilisation shown before the edit, because a run without flow keeps
    // that value.
    sheet[calc::kUtilisation] = priorUtilisation.toStdString();
    calc::Recalculate(sheet);
    return sheet;
  }

  void ExpectResultsOfCore(const QString& priorUtilisation) const {
    const calc::testing::NamedInputSheet expected = CoreResults(priorUtilisation);
    for (const calc::Box result : calc::kResults) {
      // The section factor is left out here and must instead be empty.
      if (result != calc::kSectionFactor) {
        EXPECT_EQ(Box(result)->text().toStdString(), expected[result])
            << "R(" << result.index << ")";
      }
    }
    EXPECT_EQ(Box(calc::kSectionFactor)->text(), QString());
  }

  // R(0) to R(13), in index order.
  QStringList ResultTexts() const {
    QStringList texts;
    for (const calc::Box result : calc::kResults) {
      texts << Box(result)->text();
    }
    return texts;
  }

  // Counts only the Recalculated signals sent since the last Open.
  int Runs() const { return static_cast<int>(runs_->count()); }

  std::unique_ptr<FrmDatos> window_;
  std::unique_ptr<QSignalSpy> runs_;
};

}  // namespace ui::testing
