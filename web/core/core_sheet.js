// The JavaScript half of the core's interface (page_core.cpp): the sheet of box texts in the
// core's memory. The build appends it to the core's loader, after CalculoCore.
//
// A box is { array, index }, as the page's markup names it; texts cross into the core's memory
// as UTF-8.
class CoreSheet {
  // wasmBinary: the bytes of the core's WebAssembly module, compiled synchronously.
  constructor(wasmBinary) {
    this.core = CalculoCore({ wasmBinary });
    this.encoder = new TextEncoder();
    this.decoder = new TextDecoder();
  }

  // Copies a text into the core's buffer; returns its length in bytes.
  put(text) {
    const bytes = this.encoder.encode(text);
    const at = this.core._calculo_text_buffer(bytes.length);
    this.core.HEAPU8.set(bytes, at);
    return bytes.length;
  }

  setText(box, text) {
    this.core._calculo_set_text(box.array, box.index, this.put(text));
  }

  setSeparator(separator) {
    this.core._calculo_set_separator(this.put(separator));
  }

  text(box) {
    const at = this.core._calculo_text(box.array, box.index);
    const length = this.core._calculo_text_length(box.array, box.index);
    return this.decoder.decode(this.core.HEAPU8.subarray(at, at + length));
  }

  // Recalculates every result.
  recalculate() {
    this.core._calculo_recalculate();
  }
}
