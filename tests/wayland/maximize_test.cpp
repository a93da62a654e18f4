// On native Wayland, Qt draws the title bar itself and its maximize button maximizes whatever
// the window asks; the window reverts it. Runs under a compositor (wayland_test.sh).
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWindow>

#include "ui/application.hpp"
#include "ui/frm_datos.hpp"

namespace ui::testing {
namespace {

// Remembers whether the window was ever told it is maximized.
class MaximizeSpy : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && window_->isMaximized()) {
      seen = true;
    }
    return false;
  }
  explicit MaximizeSpy(QWidget* window) : window_(window) { window->installEventFilter(this); }
  bool seen = false;

 private:
  QWidget* window_;
};

TEST(NativeWayland, AMaximizeFromTheTitleBarIsReverted) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
  FrmDatos window;
  window.ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QSize opened = window.size();
  MaximizeSpy spy(&window);

  // What the maximize button of Qt's title bar does.
  window.windowHandle()->setWindowStates(window.windowHandle()->windowStates() |
                                         Qt::WindowMaximized);

  EXPECT_TRUE(QTest::qWaitFor([&] { return spy.seen; }, 10000)) << "no maximize reached it";
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return !window.isMaximized() && window.size() == opened; }, 10000));
  QTest::qWait(300);  // and the compositor leaves it so
  EXPECT_FALSE(window.isMaximized());
  EXPECT_EQ(window.size(), opened);
}

}  // namespace
}  // namespace ui::testing

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  ui::PrepareApplication();
  return RUN_ALL_TESTS();
}
