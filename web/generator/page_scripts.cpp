/*
 * Builds the page's head blocks and the core's data block. FirstFrameScript base64-encodes each
 * embedded face into a data block and puts the separator constants ahead of the first-frame
 * script, which reads them. CoreBlock passes the WebAssembly module through Deflated, then base64.
 */
#include "web/generator/page_scripts.hpp"

#include <zlib.h>

#include <stdexcept>

#include "calc/number_text.hpp"
#include "web/generator/encoding.hpp"

namespace web {

HeadScript FirstFrameScript(std::span<const EmbeddedFont> fonts, std::string_view firstFrame) {
  HeadScript head;
  for (const EmbeddedFont& font : fonts) {
    head.blocks += "<script type=\"font/woff2\" data-family=\"" + EscapeHtml(font.style.face) +
                   "\" data-weight=\"" + (font.style.bold ? "bold" : "normal") +
                   "\" data-style=\"" + (font.style.italic ? "italic" : "normal") + "\">" +
                   Base64(font.woff2) + "</script>\n";
  }
  // The constants are declared before `firstFrame` so that they exist when its code runs.
  head.script =
      "\n\"use strict\";\nconst defaultSeparator = " + JsonString(calc::kDefaultSeparator) +
      ";\nconst decimalSeparators = " + DecimalSeparatorTable() + ";\n" + std::string(firstFrame);
  return head;
}

std::string CoreBlock(std::string_view wasm) {
  return "<script type=\"application/octet-stream\" id=\"core\">" + Base64(Deflated(wasm)) +
         "</script>";
}

std::string Deflated(std::string_view bytes) {
  z_stream stream{};
  // A negative window size asks for raw DEFLATE; 15 is the largest window, 9 the most memory.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("zlib cannot start a DEFLATE stream");
  }
  // deflateBound is the most output one Z_FINISH call can produce, so a single deflate call below
  // finishes the stream.
  std::string deflated(deflateBound(&stream, bytes.size()), '\0');
  // zlib's interface takes non-const input; it does not write to it.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(deflated.data());
  stream.avail_out = static_cast<uInt>(deflated.size());
  const int status = deflate(&stream, Z_FINISH);
  // Trims the buffer from the bound down to the bytes actually written.
  deflated.resize(stream.total_out);
  deflateEnd(&stream);
  // Checked after deflateEnd, so the stream's memory is freed even when this throws.
  if (status != Z_STREAM_END) {
    throw std::runtime_error("zlib could not deflate the data");
  }
  return deflated;
}

}  // namespace web
