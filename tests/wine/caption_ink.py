"""Counts the pixels of caption ink, solid #0000FF blue, in a window dump made by xwd.

    caption_ink.py WINDOW.xwd

Bold captions put about a third more ink on the screen than regular ones, so the counts of two
renderings of the same window tell whether both drew their captions bold.
"""
import struct
import sys


def pixels(path):
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line, colours = header[7], header[11], header[12], header[19]
    if bits_per_pixel != 32:
        sys.exit(f"caption_ink: {path}: {bits_per_pixel} bits per pixel, expected 32")
    start = size + 12 * colours
    endian = "<" if byte_order == 0 else ">"
    for y in range(height):
        row = data[start + y * bytes_per_line : start + y * bytes_per_line + 4 * width]
        yield from struct.unpack(f"{endian}{width}I", row)


def is_ink(pixel):
    red, green, blue = (pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255
    return blue > 180 and red < 90 and green < 90


print(sum(1 for pixel in pixels(sys.argv[1]) if is_ink(pixel)))
