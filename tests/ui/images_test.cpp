// The program's images come from its resources, each drawing with its sharp one at twice its
// size, and the window shows the picture as drawn.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <string_view>
#include <vector>

#include "layout/controls.hpp"
#include "layout/image_files.hpp"
#include "layout/layout.hpp"
#include "tests/ui/window_fixture.hpp"
#include "ui/images.hpp"

namespace ui::testing {
namespace {

const layout::ControlRecord& Picture() {
  return *std::ranges::find(layout::kControls, layout::ControlKind::Picture,
                            &layout::ControlRecord::kind);
}

TEST(Images, EachDrawingHasItsSharpOneAtTwiceItsSize) {
  std::vector<std::string_view> images;
  for (const layout::IconImage& icon : layout::kWindowIcons) {
    images.push_back(icon.file);
  }
  images.push_back(layout::ImageFileName(Picture()));
  for (const std::string_view image : images) {
    const QImage drawing(ImagePath(image));
    ASSERT_FALSE(drawing.isNull()) << image;
    EXPECT_EQ(QImage(ImagePath(layout::SharpImage(image))).size(), drawing.size() * 2) << image;
  }
}

TEST(Images, TheIconComesAtEachOfItsSizes) {
  const QList<QSize> sizes = CloudIcon().availableSizes();
  for (const layout::IconImage& icon : layout::kWindowIcons) {
    EXPECT_TRUE(sizes.contains(QSize(icon.size, icon.size))) << icon.file;
  }
}

// Unscaled, from the top-left corner, over the button face, which fills the rest.
TEST_F(WindowTest, PictureShowsItsImageAsDrawnOnButtonFace) {
  auto* picture = qobject_cast<QLabel*>(window_->Control(Picture()));
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->hasScaledContents());
  const QImage drawing(ImagePath(layout::ImageFileName(Picture())));
  ASSERT_TRUE(QRect(QPoint(), picture->size()).contains(QRect(QPoint(), drawing.size())));

  QImage expected(picture->size(), QImage::Format_ARGB32_Premultiplied);
  expected.fill(window_->palette().color(QPalette::Button));
  QPainter(&expected).drawImage(0, 0, drawing);
  EXPECT_EQ(picture->grab().toImage().convertToFormat(expected.format()), expected);
  EXPECT_FALSE(window_->windowIcon().isNull());
}

}  // namespace
}  // namespace ui::testing
