/*
 * Gives, in tab order, the name a screen reader should say for each box, keyed by the box's object
 * name. Tab order is not index order: R(13) comes before R(11) and R(12), R(8) and R(9) close the
 * list, and there is no D(2).
 */
#pragma once

#include <array>
#include <string_view>

namespace layout::testing {

struct SpokenBox {
  std::string_view box;  // its object name
  // The spoken text. R(3) and R(8) share one, and so do R(1) and R(9).
  std::string_view name;
};

// In tab order: what a screen reader says for each box.
inline constexpr std::array<SpokenBox, 18> kSpokenBoxes = {{
    {"D(0)", "Do: Diámetro interior en metros"},
    {"D(1)", "Ángulo interno de llenado en grados"},
    {"D(3)", "n: Coeficiente de rugosidad de manning sin unidad"},
    {"D(4)", "S: Pendiente en por ciento"},
    {"R(0)", "Ángulo interno de llenado en radianes"},
    {"R(1)", "A: Area"},
    {"R(2)", "P: Perímetro mojado"},
    {"R(3)", "R: Radio Hidráulico"},
    {"R(4)", "T: Ancho libre"},
    {"R(5)", "D: Profundidad hidráulica"},
    {"R(6)", "Z: Factor de sección"},
    {"R(7)", "Y: Altura de agua"},
    {"R(10)", "V: Velocidad en metros por segundo"},
    {"R(13)", "K: Coeficiente de utilización en por ciento"},
    {"R(11)", "Q: Caudal en metros cúbicos por segundo"},
    {"R(12)", "F: Número de Froude"},
    {"R(8)", "R: Radio Hidráulico"},
    {"R(9)", "A: Area"},
}};

}  // namespace layout::testing
