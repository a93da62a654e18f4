#pragma once

#include <span>
#include <string>
#include <string_view>

#include "web/generator/page_parts.hpp"

namespace web {

// The page's script and data in its head, ahead of the form: each embedded face as a data block
// <script type="font/woff2" data-family data-weight data-style> of its WOFF2 data in base64, then
// the script, `firstFrame` (first_frame.js), after the constants it reads: the core's default
// separator, in which the markup's results are written, and the decimal separator of each
// language. It returns the data blocks in `blocks` and the script, whose hash the policy names.
struct HeadScript {
  std::string blocks;
  std::string script;
};
HeadScript FirstFrameScript(std::span<const EmbeddedFont> fonts, std::string_view firstFrame);

// The core's WebAssembly module as a data block <script type="application/octet-stream"
// id="core">: deflated (raw DEFLATE, as DecompressionStream("deflate-raw") inflates it), in
// base64.
std::string CoreBlock(std::string_view wasm);

// The bytes compressed as raw DEFLATE (RFC 1951, no zlib or gzip header), at the best ratio.
std::string Deflated(std::string_view bytes);

}  // namespace web
