/*
 * Builds a Windows icon file in memory. Bitmap turns each image into one block: a 40-byte header,
 * the colour rows as 32-bit blue-green-red-alpha, then the 1-bit mask rows. IconFile builds every
 * block first, so that each directory entry can give its block's size and offset. It then writes
 * the directory, one entry per image, and the blocks in the same order. Every value is
 * little-endian through QDataStream.
 */
#include "icon_file.hpp"

#include <QDataStream>
#include <QIODevice>

namespace {

// The directory holds a reserved zero, the type (1 for an icon) and the image count, two bytes
// each.
constexpr quint32 kDirectorySize = 6;
// An entry holds width, height, colour count and a reserved byte, one byte each; planes and bits
// per pixel, two each; then the block's size and offset, four each.
constexpr quint32 kEntrySize = 16;
constexpr quint32 kBitmapHeaderSize = 40;

void WriteBytes(QDataStream& out, const QByteArray& bytes) {
  out.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
}

// A bitmap header, the colour rows and the mask rows, both bottom-up.
QByteArray Bitmap(const QImage& source) {
  // The conversion lets pixel() return a real alpha for any source format, indexed images
  // included.
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  const qint32 width = image.width();
  const qint32 height = image.height();
  QByteArray bitmap;
  QDataStream out(&bitmap, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  // The height counts the colour rows and the mask rows together.
  out << kBitmapHeaderSize << width << 2 * height << quint16{1} << quint16{32} << quint32{0}
      << quint32{0} << qint32{0} << qint32{0} << quint32{0} << quint32{0};
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = image.pixel(x, y);
      out << static_cast<quint8>(qBlue(pixel)) << static_cast<quint8>(qGreen(pixel))
          << static_cast<quint8>(qRed(pixel)) << static_cast<quint8>(qAlpha(pixel));
    }
  }
  // For example, a width of 16 gives (16 + 31) / 32 * 4 = 4 bytes, and a width of 48 gives 8.
  const int maskRowBytes = (width + 31) / 32 * 4;  // rows padded to 32 bits
  for (int y = height - 1; y >= 0; --y) {
    QByteArray row(maskRowBytes, '\0');
    for (int x = 0; x < width; ++x) {
      if (qAlpha(image.pixel(x, y)) == 0) {
        // A set bit marks a fully transparent pixel, and the leftmost pixel is each byte's highest
        // bit; x = 10 sets 0x20 in byte 1.
        row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
      }
    }
    WriteBytes(out, row);
  }
  return bitmap;
}

}  // namespace

QByteArray IconFile(const std::vector<QImage>& images) {
  std::vector<QByteArray> bitmaps;
  for (const QImage& image : images) {
    bitmaps.push_back(Bitmap(image));
  }
  QByteArray file;
  QDataStream out(&file, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out << quint16{0} << quint16{1} << static_cast<quint16>(images.size());
  // The first block begins after the directory and all the entries: for two images, 6 + 2 * 16 =
  // 38.
  quint32 offset = kDirectorySize + kEntrySize * static_cast<quint32>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    out << static_cast<quint8>(images[i].width()) << static_cast<quint8>(images[i].height())
        << quint8{0} << quint8{0} << quint16{1} << quint16{32}
        << static_cast<quint32>(bitmaps[i].size()) << offset;
    // The blocks follow in the entries' order, so each offset is the previous one plus that
    // block's size.
    offset += static_cast<quint32>(bitmaps[i].size());
  }
  for (const QByteArray& bitmap : bitmaps) {
    WriteBytes(out, bitmap);
  }
  return file;
}
