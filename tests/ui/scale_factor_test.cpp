// The window at the scale factor in QT_SCALE_FACTOR (CTest runs this at 1, 1.25, 1.5, 1.75 and
// 2): every control on the layout's pixels and scaled with them, borders whole, captions on one
// line, no control over another, and the sharp images from 1.5 up. Each control's place in
// device pixels is read from the clip Qt paints it in.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPaintEngine>
#include <QPainter>
#include <functional>

#include "layout/controls.hpp"
#include "layout/image_files.hpp"
#include "layout/layout.hpp"
#include "layout/units.hpp"
#include "tests/ui/window_fixture.hpp"
#include "ui/application.hpp"
#include "ui/images.hpp"

namespace ui::testing {
namespace {

double ScaleFactor() {
  bool ok = false;
  const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok ? factor : 1.0;
}

// Records, for every control painted, the device pixels its painter may reach.
class DeviceRects : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = static_cast<QWidget*>(watched);
      QPainter painter(widget);
      rects[widget->objectName()] = painter.paintEngine()->systemClip().boundingRect();
    }
    return false;
  }
  QMap<QString, QRect> rects;
};

enum class Side { Top, Bottom, Left, Right };

// The lines of pixels that run along one side, from the edge inwards, without the corners.
std::vector<std::vector<QPoint>> LinesAlong(const QRect& rect, Side side, int depth, int corner) {
  std::vector<std::vector<QPoint>> lines(static_cast<std::size_t>(depth));
  for (int inward = 0; inward < depth; ++inward) {
    auto& line = lines[static_cast<std::size_t>(inward)];
    const bool horizontal = side == Side::Top || side == Side::Bottom;
    const int from = (horizontal ? rect.left() : rect.top()) + corner;
    const int to = (horizontal ? rect.right() : rect.bottom()) - corner;
    for (int along = from; along <= to; ++along) {
      switch (side) {
        case Side::Top:
          line.emplace_back(along, rect.top() + inward);
          break;
        case Side::Bottom:
          line.emplace_back(along, rect.bottom() - inward);
          break;
        case Side::Left:
          line.emplace_back(rect.left() + inward, along);
          break;
        case Side::Right:
          line.emplace_back(rect.right() - inward, along);
          break;
      }
    }
  }
  return lines;
}

// How many of the lines along a side are whole: every pixel passes the test.
int WholeLines(const QImage& image, const QRect& rect, Side side, int depth, int corner,
               const std::function<bool(QRgb)>& drawn) {
  int whole = 0;
  for (const auto& line : LinesAlong(rect, side, depth, corner)) {
    whole += std::ranges::all_of(line, [&](QPoint p) { return drawn(image.pixel(p)); });
  }
  return whole;
}

constexpr Side kSides[] = {Side::Top, Side::Bottom, Side::Left, Side::Right};
const char* const kSideNames[] = {"top", "bottom", "left", "right"};

QRect ToQRect(const layout::PixelRect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

class ScaleFactorTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_EQ(window_->devicePixelRatio(), ScaleFactor());
    ASSERT_EQ(window_->rect(), ToQRect(layout::ClientPixels())) << "the logical size stays";
    // Tall enough to show the two controls below the opening height too.
    window_->resize(window_->width(), 500);
    for (QWidget* control : Controls()) {
      control->installEventFilter(&deviceRects_);
    }
    drawn_ = window_->grab().toImage();
    ASSERT_EQ(deviceRects_.rects.size(), Controls().size());
  }

  QList<QWidget*> Controls() const {
    return window_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  }

  QRect DeviceRect(const layout::ControlRecord& record) const {
    return deviceRects_.rects.value(ToQString(layout::ObjectName(record)));
  }

  DeviceRects deviceRects_;
  QImage drawn_;
};

// The rule that the page follows too: each edge to the nearest whole pixel of the layout, and
// from there to the device's pixels.
TEST_F(ScaleFactorTest, EveryControlStandsOnTheLayoutsPixelsScaled) {
  const double factor = ScaleFactor();
  for (const layout::ControlRecord& record : layout::kControls) {
    SCOPED_TRACE(layout::ObjectName(record));
    const QRect place = ToQRect(layout::PixelsOf(record));
    EXPECT_EQ(window_->Control(record)->geometry(), place);
    // What of it lies in the window, in device pixels, each edge within one of its exact place.
    const QRect shown = place & window_->rect();
    const QRect device = DeviceRect(record);
    EXPECT_NEAR(device.left(), shown.left() * factor, 1);
    EXPECT_NEAR(device.top(), shown.top() * factor, 1);
    EXPECT_NEAR(device.right() + 1, (shown.right() + 1) * factor, 1);
    EXPECT_NEAR(device.bottom() + 1, (shown.bottom() + 1) * factor, 1);
  }
}

TEST_F(ScaleFactorTest, FlatBordersAreOneWholeDarkLineOnEverySide) {
  const int widest = qCeil(ScaleFactor());
  for (const layout::ControlRecord& record : layout::kControls) {
    if (record.border != layout::Border::Flat) {
      continue;
    }
    const QRect rect = DeviceRect(record);
    for (std::size_t side = 0; side < std::size(kSides); ++side) {
      SCOPED_TRACE(layout::ObjectName(record) + " " + kSideNames[side]);
      const int dark = WholeLines(drawn_, rect, kSides[side], widest + 2, widest,
                                  [](QRgb pixel) { return qGray(pixel) < 64; });
      EXPECT_GE(dark, 1);
      EXPECT_LE(dark, widest);
    }
  }
}

TEST_F(ScaleFactorTest, SunkenBordersAreWholeOnEverySide) {
  for (const layout::ControlRecord& record : layout::kControls) {
    if (record.border != layout::Border::Sunken || DeviceRect(record).top() >= drawn_.height()) {
      continue;
    }
    const QRect rect = DeviceRect(record);
    auto* widget = window_->Control(record);
    const bool isTextBox = qobject_cast<QLineEdit*>(widget) != nullptr;
    const QColor face = widget->palette().color(isTextBox ? QPalette::Base : QPalette::Window);
    // Apart from rounded corners, each side has a line that stands out from the face.
    const int corner = qCeil(3 * ScaleFactor());
    for (std::size_t side = 0; side < std::size(kSides); ++side) {
      SCOPED_TRACE(layout::ObjectName(record) + " " + kSideNames[side]);
      const int edge =
          WholeLines(drawn_, rect, kSides[side], qCeil(2 * ScaleFactor()), corner,
                     [&](QRgb pixel) { return qAbs(qGray(pixel) - qGray(face.rgb())) > 24; });
      EXPECT_GE(edge, 1);
    }
  }
}

TEST_F(ScaleFactorTest, NoTwoControlsShareADevicePixel) {
  const QList<QWidget*> controls = Controls();
  for (qsizetype i = 0; i < controls.size(); ++i) {
    const QRect first = deviceRects_.rects.value(controls[i]->objectName());
    ASSERT_FALSE(first.isEmpty()) << controls[i]->objectName().toStdString();
    for (qsizetype j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(first.intersects(deviceRects_.rects.value(controls[j]->objectName())))
          << controls[i]->objectName().toStdString() << " and "
          << controls[j]->objectName().toStdString();
    }
  }
}

// Every caption fits its label, and one that is a line high (the boxes' captions, "TARVINO")
// keeps to one line.
TEST_F(ScaleFactorTest, EveryCaptionFitsItsLabel) {
  for (auto* label : window_->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (label->text().isEmpty()) {
      continue;  // the picture
    }
    SCOPED_TRACE(label->objectName().toStdString());
    const QFontMetrics metrics(label->font());
    const int needed = label->heightForWidth(label->width());
    EXPECT_LE(needed, label->height());
    if (label->height() < 2 * metrics.lineSpacing()) {
      EXPECT_LT(needed, 2 * metrics.lineSpacing());
      EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width());
    }
  }
}

TEST_F(ScaleFactorTest, ImagesUseTheSharpDrawingFromOneAndAHalf) {
  const double expected = ScaleFactor() >= 1.5 ? 2.0 : 1.0;
  const auto picture = std::ranges::find(layout::kControls, layout::ControlKind::Picture,
                                         &layout::ControlRecord::kind);
  auto* shown = qobject_cast<QLabel*>(window_->Control(*picture));
  ASSERT_NE(shown, nullptr);
  const QSize drawing = QImage(ImagePath(layout::ImageFileName(*picture))).size();
  EXPECT_EQ(shown->pixmap().devicePixelRatio(), expected);
  EXPECT_EQ(shown->pixmap().size(), drawing * expected);
  // The platform takes the icon's drawings by their size: a sharp one is twice as large, and
  // told apart by it where no other drawing has that size.
  QList<QSize> drawings;
  for (const layout::IconImage& icon : layout::kWindowIcons) {
    drawings << QSize(icon.size, icon.size);
  }
  const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
  for (const QSize& size : drawings) {
    EXPECT_TRUE(sizes.contains(size));
    if (!drawings.contains(size * 2)) {
      EXPECT_EQ(sizes.contains(size * 2), expected > 1);
    }
  }
}

}  // namespace
}  // namespace ui::testing
