// Draws the window's picture (a water drop over an open hand) and the program's icon, a cloud,
// into the folder of the layout's images, under the names that the layout gives them:
//
//   draw_images IMAGE_DIR
//
// The picture and the window's icons come at 1x and 2x as palette PNGs: 256 colours for the
// picture and 16 for the icon, one of them transparent, drawn pixel by pixel. The Windows icon
// file holds the window's icons as written. The icons of the page installed as an app are the
// same cloud drawn smooth, each pixel covered in part taking its share of the drawing.
//
// Shapes are described in the 1x image's pixel units and sampled at each output pixel's centre,
// so the 2x images show the same drawing with twice the detail.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QVector>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "icon_file.hpp"
#include "layout/image_files.hpp"
#include "layout/layout.hpp"
#include "layout/look.hpp"

namespace {

constexpr QRgb kTransparent = qRgba(0, 0, 0, 0);

QString FileName(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

struct Point {
  double x, y;
};

// Catmull-Rom through points sorted by x, evaluated at x; flat beyond the ends.
double Curve(std::span<const Point> points, double x) {
  if (x <= points.front().x) {
    return points.front().y;
  }
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Point& p1 = points[i];
    const Point& p2 = points[i + 1];
    if (x > p2.x) {
      continue;
    }
    const Point& p0 = i > 0 ? points[i - 1] : p1;
    const Point& p3 = i + 2 < points.size() ? points[i + 2] : p2;
    const double t = (x - p1.x) / (p2.x - p1.x);
    const double t2 = t * t;
    const double t3 = t2 * t;
    return 0.5 * (2 * p1.y + (-p0.y + p2.y) * t + (2 * p0.y - 5 * p1.y + 4 * p2.y - p3.y) * t2 +
                  (-p0.y + 3 * p1.y - 3 * p2.y + p3.y) * t3);
  }
  return points.back().y;
}

// A mask of which output pixels lie inside a shape, with each inside pixel's distance to the
// nearest outside pixel, in 1x units.
class Mask {
 public:
  Mask(int size, double scale, const std::function<bool(double, double)>& inside)
      : size_(size), scale_(scale), inside_(static_cast<std::size_t>(size * size)) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        inside_[Index(x, y)] = inside((x + 0.5) / scale, (y + 0.5) / scale);
      }
    }
  }

  bool Inside(int x, int y) const {
    return x >= 0 && y >= 0 && x < size_ && y < size_ && inside_[Index(x, y)];
  }

  double DistanceToOutside(int x, int y, double limit) const {
    const int reach = static_cast<int>(std::ceil(limit * scale_));
    double best = limit;
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        if (!Inside(x + dx, y + dy)) {
          best = std::min(best, std::hypot(dx, dy) / scale_);
        }
      }
    }
    return best;
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * size_ + x); }

  int size_;
  double scale_;
  std::vector<bool> inside_;
};

// ---- the drop and the hand, 101 x 101 ----

constexpr double kDropCentre = 60.75;
constexpr double kDropWidest = 46;  // the row where the tapering top meets the round bottom

double DropHalfWidth(double y) {
  if (y < 0) {
    return -1;
  }
  if (y <= kDropWidest) {
    const double t = y / kDropWidest;
    return 1.0 + 19.5 * std::pow(std::sin(t * std::numbers::pi / 2), 1.6);
  }
  const double u = (y - kDropWidest) / 20.8;
  return u >= 1 ? -1 : 20.5 * std::sqrt(1 - u * u);
}

bool InDrop(double x, double y) {
  return std::abs(x - kDropCentre) < DropHalfWidth(y);
}

bool InHighlight(double x, double y, double within) {
  const double dx = (x - 60.5) / 6.5;
  const double dy = (y - 55.5) / 5.5;
  return dx * dx + dy * dy < within * within;
}

// The hand, palm up: the heel rises at the left, the palm dips into a hollow under the drop and
// the fingers curl up again towards their tips at the right edge.
constexpr std::array<Point, 14> kHandTop = {{{4, 63},
                                             {12, 61},
                                             {20, 58},
                                             {28, 55.5},
                                             {36, 57},
                                             {42, 62.5},
                                             {50, 67.5},
                                             {60, 70},
                                             {70, 69},
                                             {78, 66},
                                             {86, 62},
                                             {93, 59.5},
                                             {98, 60.5},
                                             {100.5, 64}}};
constexpr std::array<Point, 8> kHandBottom = {
    {{4, 92}, {20, 91}, {40, 89}, {60, 86.8}, {75, 84.4}, {88, 80}, {96, 77}, {100.5, 72}}};

bool InHand(double x, double y) {
  return x >= 4 && x < 101 && y > Curve(kHandTop, x) && y < Curve(kHandBottom, x);
}

bool InCuff(double x, double y) {
  return x >= 0 && x < 4 && y >= 57 && y < 93;
}

// Where a finger meets the next: three creases across the fingers, as fractions of the hand's
// thickness, each starting a little further right.
bool OnFingerCrease(double x, double y, double scale) {
  const double top = Curve(kHandTop, x);
  const double thickness = Curve(kHandBottom, x) - top;
  const double t = (y - top) / thickness;
  const double halfLine = 0.5 / scale / thickness;
  constexpr std::array<double, 3> kCreases = {0.28, 0.5, 0.72};
  for (std::size_t k = 0; k < kCreases.size(); ++k) {
    if (x >= 77 + 3.0 * static_cast<double>(k) && x < 98.5 &&
        std::abs(t - kCreases[k]) < halfLine) {
      return true;
    }
  }
  return false;
}

// A colour by where a value falls among rising limits: that of the first limit the value stays
// below; nothing where it reaches the last.
struct Band {
  double below;
  QRgb colour;
};

std::optional<QRgb> BandColour(double value, std::span<const Band> bands) {
  for (const Band& band : bands) {
    if (value < band.below) {
      return band.colour;
    }
  }
  return std::nullopt;
}

QRgb HandColour(const Mask& hand, int px, int py, double scale) {
  const double x = (px + 0.5) / scale;
  const double y = (py + 0.5) / scale;
  const int step = std::max(1, static_cast<int>(scale));
  if (!hand.Inside(px, py - step)) {
    return qRgb(0x72, 0x59, 0x43);  // the upper outline
  }
  if (!hand.Inside(px, py + step)) {
    return qRgb(0x3D, 0x35, 0x28);  // the underside's edge
  }
  if (x >= 97) {
    return py % 2 == 0 ? qRgb(0xDA, 0x62, 0x4C) : qRgb(0xDA, 0x6B, 0x55);
  }
  if (OnFingerCrease(x, y, scale)) {
    return qRgb(0x9B, 0x74, 0x5F);
  }
  const double top = Curve(kHandTop, x);
  const double t = (y - top) / (Curve(kHandBottom, x) - top);
  // Lighter towards the top of the hand, where the light falls.
  constexpr std::array<Band, 5> kFromTop = {{{0.3, qRgb(0xFA, 0xCE, 0xBA)},
                                             {0.5, qRgb(0xEF, 0xBC, 0x96)},
                                             {0.62, qRgb(0xD0, 0xB3, 0x96)},
                                             {0.74, qRgb(0xBB, 0xA1, 0x83)},
                                             {0.86, qRgb(0x9B, 0x74, 0x5F)}}};
  return BandColour(t, kFromTop).value_or(qRgb(0x72, 0x59, 0x43));
}

QRgb DropColour(const Mask& drop, int px, int py, double scale) {
  const double x = (px + 0.5) / scale;
  const double y = (py + 0.5) / scale;
  if (InHighlight(x, y, 0.55)) {
    return qRgb(0x72, 0xE0, 0xFA);
  }
  if (InHighlight(x, y, 1.0)) {
    return qRgb(0x5D, 0xCE, 0xFA);
  }
  // A darker rim inside the outline.
  constexpr std::array<Band, 3> kRim = {{{1.5, qRgb(0x09, 0x47, 0x71)},
                                         {2.5, qRgb(0x09, 0x50, 0x7A)},
                                         {3.5, qRgb(0x13, 0x62, 0x8C)}}};
  if (const auto rim = BandColour(drop.DistanceToOutside(px, py, 4), kRim)) {
    return *rim;
  }
  // Light falls from the upper left.
  const double shade = ((x - kDropCentre) * 0.6 + (y - 40) * 0.8) / 20;
  constexpr std::array<Band, 2> kShade = {
      {{-0.3, qRgb(0x13, 0x8F, 0xD6)}, {0.4, qRgb(0x13, 0x86, 0xCD)}}};
  return BandColour(shade, kShade).value_or(qRgb(0x13, 0x7D, 0xBA));
}

QRgb CuffColour(double x) {
  return x < 2 ? qRgb(0x13, 0x2C, 0x31) : qRgb(0x09, 0x2C, 0x28);
}

// A 256-entry palette: transparent first, then the drawing's colours, then unused greys.
QVector<QRgb> PictureColourTable(const QImage& drawing) {
  QVector<QRgb> table{kTransparent};
  for (int y = 0; y < drawing.height(); ++y) {
    for (int x = 0; x < drawing.width(); ++x) {
      const QRgb pixel = drawing.pixel(x, y);
      if (qAlpha(pixel) == 255 && !table.contains(pixel)) {
        table.push_back(pixel);
      }
    }
  }
  for (int grey = 0; table.size() < 256; grey = (grey + 37) % 256) {
    const QRgb filler = qRgb(grey, grey, grey);
    if (!table.contains(filler)) {
      table.push_back(filler);
    }
  }
  return table;
}

QImage DrawPicture(double scale) {
  const int size = static_cast<int>(101 * scale);
  const Mask drop(size, scale, InDrop);
  const Mask hand(size, scale, InHand);
  QImage drawing(size, size, QImage::Format_ARGB32);
  drawing.fill(kTransparent);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      const double x = (px + 0.5) / scale;
      const double y = (py + 0.5) / scale;
      if (drop.Inside(px, py)) {
        drawing.setPixel(px, py, DropColour(drop, px, py, scale));
      } else if (hand.Inside(px, py)) {
        drawing.setPixel(px, py, HandColour(hand, px, py, scale));
      } else if (InCuff(x, y)) {
        drawing.setPixel(px, py, CuffColour(x));
      }
    }
  }
  return drawing.convertToFormat(QImage::Format_Indexed8, PictureColourTable(drawing),
                                 Qt::ThresholdDither | Qt::AvoidDither);
}

// ---- the cloud, 32 x 32 ----

struct Circle {
  double x, y, r;
};

bool InCircle(double x, double y, const Circle& circle) {
  return (x - circle.x) * (x - circle.x) + (y - circle.y) * (y - circle.y) < circle.r * circle.r;
}

// Puffs along the top over a flatter base: a band with round ends.
constexpr double kBaseY = 22;
constexpr double kBaseRadius = 5.6;
constexpr double kBaseLeft = 6;
constexpr double kBaseRight = 26;
constexpr std::array<Circle, 5> kCloudCircles = {{
    {kBaseLeft, kBaseY, kBaseRadius},
    {kBaseRight, kBaseY, kBaseRadius},
    {9.5, 15.5, 6},
    {17, 12.5, 6.5},
    {24.5, 15, 5.5},
}};

bool InBaseBand(double x, double y) {
  return x >= kBaseLeft && x <= kBaseRight && std::abs(y - kBaseY) < kBaseRadius;
}

bool InCloud(double x, double y) {
  return InBaseBand(x, y) || std::ranges::any_of(kCloudCircles, [x, y](const Circle& circle) {
           return InCircle(x, y, circle);
         });
}

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kDarkGrey = qRgb(0x80, 0x80, 0x80);
constexpr QRgb kLightGrey = qRgb(0xC0, 0xC0, 0xC0);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);

QImage DrawCloud(int size) {
  const double scale = size / 32.0;
  const Mask cloud(size, scale, InCloud);
  // One pixel at 16, 32 and 64 pixels.
  const int line = std::max(1, static_cast<int>(scale / 2));
  const auto outline = [&](int x, int y) {
    return cloud.Inside(x, y) && (!cloud.Inside(x - line, y) || !cloud.Inside(x + line, y) ||
                                  !cloud.Inside(x, y - line) || !cloud.Inside(x, y + line));
  };
  const QVector<QRgb> table = {kTransparent,
                               kBlack,
                               kDarkGrey,
                               kLightGrey,
                               kWhite,
                               qRgb(0x80, 0, 0),
                               qRgb(0, 0x80, 0),
                               qRgb(0x80, 0x80, 0),
                               qRgb(0, 0, 0x80),
                               qRgb(0x80, 0, 0x80),
                               qRgb(0, 0x80, 0x80),
                               qRgb(0xFF, 0, 0),
                               qRgb(0, 0xFF, 0),
                               qRgb(0xFF, 0xFF, 0),
                               qRgb(0, 0, 0xFF),
                               qRgb(0xFF, 0, 0xFF)};
  QImage image(size, size, QImage::Format_Indexed8);
  image.setColorTable(table);
  image.fill(0);
  const int lowerHalf = static_cast<int>(18 * scale);
  const int shading = std::max(1, static_cast<int>(scale));  // rows of each grey
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!cloud.Inside(x, y)) {
        continue;
      }
      QRgb colour = kWhite;
      const auto nearEdge = [&](int reach) {
        return outline(x, y + reach) ||
               (y >= lowerHalf && (outline(x - reach, y) || outline(x + reach, y)));
      };
      if (outline(x, y)) {
        colour = kBlack;
      } else if (nearEdge(1) || (shading > 1 && nearEdge(shading))) {
        colour = kDarkGrey;
      } else if (nearEdge(shading + 1) || nearEdge(2 * shading)) {
        colour = kLightGrey;
      }
      image.setPixel(x, y, static_cast<uint>(table.indexOf(colour)));
    }
  }
  return image;
}

// ---- the cloud drawn smooth ----

// The bands inside the edge, in the 32 x 32 drawing's units, as the sharp 64-pixel drawing has
// them: the black outline all round, then a dark and a light grey along the underside, where
// the light from above does not fall.
constexpr double kOutline = 0.5;
constexpr double kDarkBand = kOutline + 1;
constexpr double kLightBand = kDarkBand + 1;

// How far a ray from a point inside the cloud runs before it leaves it, in the direction
// (dx, dy) of length 1: from shape to overlapping shape, until it is in none.
double RayExit(double x, double y, double dx, double dy) {
  double t = 0;
  bool moved = true;
  const auto passThrough = [&t, &moved](double enters, double leaves) {
    if (enters <= t && t < leaves) {
      t = leaves;
      moved = true;
    }
  };
  // The stretch of the ray between two lines across one axis; where the ray runs along them,
  // all of it or none.
  const auto slab = [](double at, double step, double low, double high) {
    constexpr double kForever = std::numeric_limits<double>::infinity();
    if (step == 0) {
      return at >= low && at <= high ? std::pair(-kForever, kForever) : std::pair(1.0, 0.0);
    }
    const double a = (low - at) / step;
    const double b = (high - at) / step;
    return std::pair(std::min(a, b), std::max(a, b));
  };
  while (moved) {
    moved = false;
    for (const Circle& circle : kCloudCircles) {
      const double b = dx * (x - circle.x) + dy * (y - circle.y);
      const double c =
          (x - circle.x) * (x - circle.x) + (y - circle.y) * (y - circle.y) - circle.r * circle.r;
      if (const double discriminant = b * b - c; discriminant > 0) {
        passThrough(-b - std::sqrt(discriminant), -b + std::sqrt(discriminant));
      }
    }
    const auto [xEnters, xLeaves] = slab(x, dx, kBaseLeft, kBaseRight);
    const auto [yEnters, yLeaves] = slab(y, dy, kBaseY - kBaseRadius, kBaseY + kBaseRadius);
    passThrough(std::max(xEnters, yEnters), std::min(xLeaves, yLeaves));
  }
  return t;
}

// The distance from a point inside the cloud to its edge along the nearest of the directions
// from `from` to `to` degrees (0 to the right, 90 straight down), every 7.5 degrees.
double EdgeDistance(double x, double y, double from, double to) {
  double nearest = std::numeric_limits<double>::infinity();
  for (double degrees = from; degrees <= to; degrees += 7.5) {
    const double angle = degrees * std::numbers::pi / 180;
    nearest = std::min(nearest, RayExit(x, y, std::cos(angle), std::sin(angle)));
  }
  return nearest;
}

// How deep a point lies in the deepest of the cloud's shapes: its distance to the edge is no
// less.
double Depth(double x, double y) {
  double depth = std::min({x - kBaseLeft, kBaseRight - x, kBaseRadius - std::abs(y - kBaseY)});
  for (const Circle& circle : kCloudCircles) {
    depth = std::max(depth, circle.r - std::hypot(x - circle.x, y - circle.y));
  }
  return depth;
}

std::optional<QRgb> SmoothCloudColour(double x, double y) {
  if (!InCloud(x, y)) {
    return std::nullopt;
  }
  if (Depth(x, y) >= kLightBand) {
    return kWhite;
  }
  if (EdgeDistance(x, y, 0, 360) < kOutline) {
    return kBlack;
  }
  // The underside: an edge within 30 degrees of straight down. The bands narrow as the edge
  // turns up the sides, and end where it faces 30 degrees above the horizon.
  constexpr std::array<Band, 2> kUnderside = {{{kDarkBand, kDarkGrey}, {kLightBand, kLightGrey}}};
  return BandColour(EdgeDistance(x, y, 60, 120), kUnderside).value_or(kWhite);
}

// Where the 32 x 32 drawing lies in an icon: the pixels to its unit, and the pixel of its origin.
struct Placement {
  double scale;
  double left;
  double top;
};

// The drawing over the whole icon, as the pixel drawings have it.
Placement Filling(int size) {
  return {size / 32.0, 0, 0};
}

// The cloud centred, with every point of it within the circle of `radius` (a fraction of the
// icon's size) around the icon's centre.
Placement WithinCircle(int size, double radius) {
  double left = kBaseLeft;
  double right = kBaseRight;
  double top = kBaseY - kBaseRadius;
  double bottom = kBaseY + kBaseRadius;
  for (const Circle& circle : kCloudCircles) {
    left = std::min(left, circle.x - circle.r);
    right = std::max(right, circle.x + circle.r);
    top = std::min(top, circle.y - circle.r);
    bottom = std::max(bottom, circle.y + circle.r);
  }
  const double centreX = (left + right) / 2;
  const double centreY = (top + bottom) / 2;
  // The base band's corners lie on its round ends, so the circles reach farthest.
  double reach = 0;
  for (const Circle& circle : kCloudCircles) {
    reach = std::max(reach, std::hypot(circle.x - centreX, circle.y - centreY) + circle.r);
  }
  const double scale = radius * size / reach;
  return {scale, size / 2.0 - centreX * scale, size / 2.0 - centreY * scale};
}

// The cloud drawn smooth on `ground`. A pixel whose corners all show one colour shows it whole:
// no band of the drawing is narrower than two pixels at the sizes drawn, nor any edge bent
// within one. Any other pixel is the mean of kSamples x kSamples points spread over it, in
// premultiplied colour, so that a clear ground darkens nothing.
QImage DrawSmoothCloud(int size, const Placement& placement, QRgb ground) {
  constexpr int kSamples = 8;
  const auto colourAt = [&](double px, double py) {
    return SmoothCloudColour((px - placement.left) / placement.scale,
                             (py - placement.top) / placement.scale)
        .value_or(ground);
  };
  std::vector<QRgb> corners;
  for (int y = 0; y <= size; ++y) {
    for (int x = 0; x <= size; ++x) {
      corners.push_back(colourAt(x, y));
    }
  }
  const auto corner = [&](int x, int y) {
    return corners[static_cast<std::size_t>(y * (size + 1) + x)];
  };
  QImage image(size, size, QImage::Format_ARGB32);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      const QRgb colour = corner(px, py);
      if (corner(px + 1, py) == colour && corner(px, py + 1) == colour &&
          corner(px + 1, py + 1) == colour) {
        image.setPixel(px, py, colour);
        continue;
      }
      double red = 0;
      double green = 0;
      double blue = 0;
      double alpha = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const QRgb sample = colourAt(px + (sx + 0.5) / kSamples, py + (sy + 0.5) / kSamples);
          const double weight = qAlpha(sample) / 255.0;
          red += qRed(sample) * weight;
          green += qGreen(sample) * weight;
          blue += qBlue(sample) * weight;
          alpha += weight;
        }
      }
      const auto channel = [alpha](double sum) {
        return alpha > 0 ? static_cast<int>(std::lround(sum / alpha)) : 0;
      };
      image.setPixel(px, py,
                     qRgba(channel(red), channel(green), channel(blue),
                           static_cast<int>(std::lround(255 * alpha / (kSamples * kSamples)))));
    }
  }
  return image;
}

bool Save(const QImage& image, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "draw_images: cannot write %s\n", qPrintable(path));
    return false;
  }
  int transparent = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) == 0) {
        ++transparent;
      }
    }
  }
  std::printf("%s: %dx%d, %s, %d of %d pixels transparent\n", qPrintable(name), image.width(),
              image.height(),
              image.colorCount() > 0 ? qPrintable(QString("%1 colours").arg(image.colorCount()))
                                     : "true colour",
              transparent, image.width() * image.height());
  return true;
}

// The window's icons, each size once, read back from their files into one Windows icon file.
bool SaveIconFile(const QDir& folder) {
  std::map<int, QImage> bySize;
  for (const layout::IconImage& icon : layout::kWindowIcons) {
    bySize.emplace(icon.size, QImage(folder.filePath(FileName(icon.file))));
  }
  for (const layout::IconImage& icon : layout::kWindowIcons) {
    bySize.emplace(2 * icon.size, QImage(folder.filePath(FileName(layout::SharpImage(icon.file)))));
  }
  std::vector<QImage> images;
  for (const auto& [size, image] : bySize) {
    images.push_back(image);
  }
  const QString path = folder.filePath(FileName(layout::kWindowsIconFile));
  QFile file(path);
  if (std::ranges::any_of(images, &QImage::isNull) || !file.open(QIODevice::WriteOnly) ||
      file.write(IconFile(images)) < 0) {
    std::fprintf(stderr, "draw_images: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s: %zu sizes\n", qPrintable(path), images.size());
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_images IMAGE_DIR\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const auto save = [&folder](const QImage& image, std::string_view name) {
    return Save(image, folder, FileName(name));
  };
  bool saved = save(DrawPicture(1), layout::kPictureImage) &&
               save(DrawPicture(2), layout::SharpImage(layout::kPictureImage));
  for (const layout::IconImage& icon : layout::kWindowIcons) {
    saved = saved && save(DrawCloud(icon.size), icon.file) &&
            save(DrawCloud(2 * icon.size), layout::SharpImage(icon.file));
  }
  saved = saved && SaveIconFile(folder);
  for (const layout::IconImage& icon : layout::kAppIcons) {
    saved = saved && save(DrawSmoothCloud(icon.size, Filling(icon.size), kTransparent), icon.file);
  }
  // A launcher's mask keeps at least the circle of 40 % of the size around the centre.
  const QRgb ground = 0xFF000000u | layout::ResolveRgb(layout::kWindow.background);
  for (const layout::IconImage& icon : {layout::kMaskableAppIcon, layout::kTouchIcon}) {
    saved =
        saved && save(DrawSmoothCloud(icon.size, WithinCircle(icon.size, 0.38), ground), icon.file);
  }
  return saved ? 0 : 1;
}
