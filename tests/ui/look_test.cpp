// The page draws the window's look from the layout library's named colours: here they are held
// against what Qt's Fusion style, the window's own, draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "layout/look.hpp"
#include "tests/ui/window_fixture.hpp"

namespace ui::testing {
namespace {

QColor Named(const layout::LookColour& colour) {
  return QColor::fromRgb(static_cast<QRgb>(colour.rgb));
}

// The colour that a shade of the look gives over a background.
QColor Over(const layout::LookColour& shade, const QColor& background) {
  const double alpha = shade.opacityPercent / 100.0;
  const QColor top = Named(shade);
  const auto mix = [alpha](int over, int under) {
    return static_cast<int>(std::lround(over * alpha + under * (1 - alpha)));
  };
  return QColor(mix(top.red(), background.red()), mix(top.green(), background.green()),
                mix(top.blue(), background.blue()));
}

// Close to within a step or two of each channel: antialiasing and rounding differ by that much.
void ExpectNear(const QColor& shown, const QColor& named, const char* what) {
  EXPECT_NEAR(shown.red(), named.red(), 2) << what;
  EXPECT_NEAR(shown.green(), named.green(), 2) << what;
  EXPECT_NEAR(shown.blue(), named.blue(), 2) << what;
}

TEST(Look, SystemColoursAreFusionsPalette) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  const QPalette palette = fusion->standardPalette();
  EXPECT_EQ(palette.color(QPalette::Button), Named(layout::kButtonFaceColour));
  EXPECT_EQ(palette.color(QPalette::Window), Named(layout::kButtonFaceColour));
  EXPECT_EQ(palette.color(QPalette::WindowText), Named(layout::kWindowTextColour));
}

TEST_F(WindowTest, EdgesAreDrawnInTheLooksColours) {
  const QImage sunken = window_->Control("lblTit")->grab().toImage();
  const int right = sunken.width() - 1;
  const int bottom = sunken.height() - 1;
  ExpectNear(sunken.pixelColor(0, 0), Named(layout::kSunkenOuterTop), "sunken outer top");
  ExpectNear(sunken.pixelColor(1, 1), Named(layout::kSunkenInnerTop), "sunken inner top");
  ExpectNear(sunken.pixelColor(right - 1, bottom - 1), Named(layout::kSunkenInnerBottom),
             "sunken inner bottom");
  ExpectNear(sunken.pixelColor(right, bottom), Named(layout::kSunkenOuterBottom),
             "sunken outer bottom");

  const QImage flat = window_->Control("Label3")->grab().toImage();
  ExpectNear(flat.pixelColor(0, flat.height() / 2), Named(layout::kFlatEdge), "flat edge");

  QLineEdit* box = Box("R(0)");
  const QColor base = box->palette().color(QPalette::Base);
  QImage shown = box->grab().toImage();
  const int middle = shown.width() / 2;
  ExpectNear(shown.pixelColor(middle, 0), Named(layout::kBoxEdge), "box edge");
  ExpectNear(shown.pixelColor(middle, 1), Over(layout::kBoxShade, base), "box shade");

  box->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
  shown = box->grab().toImage();
  ExpectNear(shown.pixelColor(middle, 0), Named(layout::kBoxFocusEdge), "focused box edge");
}

}  // namespace
}  // namespace ui::testing
