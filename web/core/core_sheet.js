// The JavaScript half of the core's interface (page_core.cpp): the sheet of box texts in the
// core's memory.
//
// A box is { array, index }, as the page's markup names it; texts cross into the core's memory
// as UTF-8.
class CoreSheet {
  // Compiles and instantiates the core's WebAssembly module from its bytes, off the main thread
  // where the browser can; resolves to the sheet.
  static async start(wasm) {
    const { instance } = await WebAssembly.instantiate(wasm, {
      env: { emscripten_notify_memory_growth() {} },  // each access takes the memory anew
      wasi_snapshot_preview1: {
        proc_exit(status) {
          throw new Error(`the core stopped with status ${status}`);
        },
      },
    });
    instance.exports._initialize();
    return new CoreSheet(instance.exports);
  }

  constructor(core) {
    this.core = core;
    this.encoder = new TextEncoder();
    this.decoder = new TextDecoder();
  }

  // The core's memory as bytes; a view made before the memory grew would be empty.
  bytes() {
    return new Uint8Array(this.core.memory.buffer);
  }

  // Copies a text into the core's buffer; returns its length in bytes.
  put(text) {
    const bytes = this.encoder.encode(text);
    const at = this.core.calculo_text_buffer(bytes.length);
    this.bytes().set(bytes, at);
    return bytes.length;
  }

  setText(box, text) {
    this.core.calculo_set_text(box.array, box.index, this.put(text));
  }

  setSeparator(separator) {
    this.core.calculo_set_separator(this.put(separator));
  }

  text(box) {
    const at = this.core.calculo_text(box.array, box.index);
    const length = this.core.calculo_text_length(box.array, box.index);
    return this.decoder.decode(this.bytes().subarray(at, at + length));
  }

  // Recalculates every result.
  recalculate() {
    this.core.calculo_recalculate();
  }
}
