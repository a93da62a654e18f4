# Sourced by the shell tests: the calculator's window as the layout library describes it, from the
# layout.json that the build writes (make_page --layout).

read_layout() {  # read_layout LAYOUT_JSON: sets window_title, window_width and window_height
  local facts
  facts=$(python3 - "$1" <<'PYTHON'
import json, sys
window = json.load(open(sys.argv[1]))["window"]
print(window["title"], window["pixels"]["width"], window["pixels"]["height"], sep="\n")
PYTHON
)
  { read -r window_title; read -r window_width; read -r window_height; } <<<"$facts"
}
