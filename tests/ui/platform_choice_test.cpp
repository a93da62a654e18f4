// Which Qt platform the program asks for, by the session's variables, before Qt starts.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <optional>

#include "ui/platform.hpp"

namespace ui::platform {
namespace {

struct Session {
  const char* description;
  // The values of QT_QPA_PLATFORM, WAYLAND_DISPLAY, DISPLAY and XDG_SESSION_TYPE before the call.
  // nullopt unsets the variable, which is not the same as an empty value.
  std::optional<QByteArray> chosen, waylandDisplay, display, sessionType;
  std::optional<QByteArray> expected;  // QT_QPA_PLATFORM afterwards; none where unset
};

// Unsetting keeps an earlier session's value from carrying into the next one.
void Set(const char* name, const std::optional<QByteArray>& value) {
  if (value) {
    qputenv(name, *value);
  } else {
    qunsetenv(name);
  }
}

TEST(PrepareProcess, PrefersX11OnAWaylandSessionThatOffersIt) {
  // When DISPLAY is set, Wayland shows in either variable and no non-empty choice was made, the
  // result is xcb first with wayland as fallback. Otherwise the variable stays as it was set.
  const Session sessions[] = {
      {"Wayland with XWayland", {}, "wayland-0", ":0", {}, "xcb;wayland"},
      {"a Wayland session type with XWayland", {}, {}, ":0", "wayland", "xcb;wayland"},
      {"Wayland without XWayland", {}, "wayland-0", {}, "wayland", {}},
      {"the user's choice", "wayland", "wayland-0", ":0", "wayland", "wayland"},
      {"an empty choice counts as none", "", "wayland-0", ":0", {}, "xcb;wayland"},
      {"X11 alone", {}, {}, ":0", "x11", {}},
  };
  for (const Session& session : sessions) {
    SCOPED_TRACE(session.description);
    Set("QT_QPA_PLATFORM", session.chosen);
    Set("WAYLAND_DISPLAY", session.waylandDisplay);
    Set("DISPLAY", session.display);
    Set("XDG_SESSION_TYPE", session.sessionType);
    PrepareProcess();
    // qgetenv returns an empty value for an unset variable too, so the isSet check keeps unset and
    // empty apart.
    const std::optional<QByteArray> platform =
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
            ? std::optional<QByteArray>(qgetenv("QT_QPA_PLATFORM"))
            : std::nullopt;
    EXPECT_EQ(platform, session.expected);
  }
}

}  // namespace
}  // namespace ui::platform
