#pragma once

#include <array>
#include <cstddef>

namespace calc {

// The two arrays of text boxes: D holds the inputs, R the results.
enum class BoxArray { D, R };

// One box of the sheet: its array and its index in that array, as in D(0) or R(13).
struct Box {
  BoxArray array;
  int index;

  friend constexpr bool operator==(Box, Box) = default;
};

// The inputs. There is no D(2).
inline constexpr Box kDiameter{BoxArray::D, 0};
inline constexpr Box kAngle{BoxArray::D, 1};  // degrees
inline constexpr Box kRoughness{BoxArray::D, 3};
inline constexpr Box kSlope{BoxArray::D, 4};  // percent

// The results: the wetted section's geometry in the upper panel, its copies and the flow in
// the lower one.
inline constexpr Box kAngleInRadians{BoxArray::R, 0};
inline constexpr Box kArea{BoxArray::R, 1};
inline constexpr Box kWettedPerimeter{BoxArray::R, 2};
inline constexpr Box kHydraulicRadius{BoxArray::R, 3};
inline constexpr Box kSurfaceWidth{BoxArray::R, 4};
inline constexpr Box kHydraulicDepth{BoxArray::R, 5};
inline constexpr Box kSectionFactor{BoxArray::R, 6};  // never written
inline constexpr Box kWaterDepth{BoxArray::R, 7};
inline constexpr Box kHydraulicRadiusCopy{BoxArray::R, 8};
inline constexpr Box kAreaCopy{BoxArray::R, 9};
inline constexpr Box kVelocity{BoxArray::R, 10};
inline constexpr Box kDischarge{BoxArray::R, 11};
inline constexpr Box kFroudeNumber{BoxArray::R, 12};
inline constexpr Box kUtilisation{BoxArray::R, 13};  // written only by a run with flow

inline constexpr std::array kInputs = {kDiameter, kAngle, kRoughness, kSlope};

// In index order: kResults[i] is R(i).
inline constexpr std::array kResults = {
    kAngleInRadians, kArea,          kWettedPerimeter, kHydraulicRadius,     kSurfaceWidth,
    kHydraulicDepth, kSectionFactor, kWaterDepth,      kHydraulicRadiusCopy, kAreaCopy,
    kVelocity,       kDischarge,     kFroudeNumber,    kUtilisation,
};

static_assert([] {
  for (int i = 0; i < static_cast<int>(kResults.size()); ++i) {
    if (kResults[static_cast<std::size_t>(i)] != Box{BoxArray::R, i}) {
      return false;
    }
  }
  return true;
}());

// The flow boxes, emptied together where no flow can be computed.
inline constexpr std::array kFlow = {kVelocity, kDischarge, kFroudeNumber};

// Slots per array, D(2) included.
inline constexpr int kInputSlots = kSlope.index + 1;
inline constexpr int kResultCount = static_cast<int>(kResults.size());

}  // namespace calc
