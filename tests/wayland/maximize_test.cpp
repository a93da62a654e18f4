// On native Wayland, Qt draws the title bar itself, and its maximize button maximizes whatever
// the window asks; the window reverts it. Runs under a compositor (wayland_test.sh), under
// LeakSanitizer in the asan build.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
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

// Qt 6.4 draws its title bar only where its EGL client-buffer integration has started; weston and
// GNOME draw none of their own.
TEST(NativeWayland, TheWindowHasQtsTitleBar) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
  FrmDatos window;
  window.ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_GT(window.windowHandle()->frameMargins().top(), 0);
}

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

  // And the compositor leaves it so. It configures a window shown now only after it has handled
  // every request before, and Qt hands on what it sends in order: once that window is exposed,
  // whatever the compositor answered to the restore has reached this one.
  spy.seen = false;
  QWidget later;
  later.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
  QCoreApplication::processEvents();
  EXPECT_FALSE(spy.seen) << "maximized again";
  EXPECT_FALSE(window.isMaximized());
  EXPECT_EQ(window.size(), opened);
}

// EGL, which Qt's title bar starts, unloads its driver (Mesa's) when Qt ends, before LeakSanitizer
// looks: what the driver's globals still held would be reported as leaked from an unknown module
// (on AMD Zen, Mesa's table of the processor's L3 caches). Every library loaded now stays loaded
// to the end, so that LeakSanitizer searches their globals as it does the program's own.
void KeepLibrariesLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name[0] != '\0') {
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

}  // namespace
}  // namespace ui::testing

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  ui::PrepareApplication();
  const int status = RUN_ALL_TESTS();
  ui::testing::KeepLibrariesLoaded();
  return status;
}
