"""Prints, as bash assignments, what the Wine test needs of the boxes beyond what read_layout
(tests/support/layout.sh) gives, from the layout table that the layout library writes as JSON
(make_page --layout):

    eval "$(python3 box_facts.py layout.json)"

tab_stops (the controls in tab order), inputs and results (the boxes in the order of
expected_results' columns: the inputs, then R(0) to R(13)), opening_text[BOX] (what an input
holds when the window opens), and where a box's focus shows: focus_point[BOX] is the middle of
its top edge, for the boxes that lie in the client area, and box_edge and focus_edge are that
edge's colours (rrggbb) without and with the focus.
"""
import json
import shlex
import sys

layout = json.load(open(sys.argv[1], encoding="utf-8"))
window = layout["window"]["pixels"]
boxes = [control for control in layout["controls"] if "box" in control]


INPUTS, RESULTS = 0, 1  # the arrays D and R


def by_index(array):
    chosen = [box for box in boxes if box["box"]["array"] == array]
    return [box["id"] for box in sorted(chosen, key=lambda box: box["box"]["index"])]


def shows_focus(box):
    pixels = box["pixels"]
    return (pixels["left"] + pixels["width"] <= window["width"]
            and pixels["top"] + pixels["height"] <= window["height"])


def words(values):
    return " ".join(shlex.quote(value) for value in values)


def table(name, pairs):
    return f"declare -A {name}=(" + " ".join(
        f"[{shlex.quote(key)}]={shlex.quote(value)}" for key, value in pairs) + ")"


def colour(name):
    return layout["look"][name]["rgb"].lstrip("#").lower()


print(f"tab_stops=({words(layout['tabStops'])})")
print(f"inputs=({words(by_index(INPUTS))})")
print(f"results=({words(by_index(RESULTS))})")
print(table("opening_text", ((box["id"], box["text"]) for box in boxes
                             if box["box"]["array"] == INPUTS)))
print(table("focus_point", (
    (box["id"], f"{box['pixels']['left'] + box['pixels']['width'] // 2} {box['pixels']['top']}")
    for box in boxes if shows_focus(box))))
print(f"box_edge={colour('box-edge')} focus_edge={colour('box-focus-edge')}")
