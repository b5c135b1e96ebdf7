#pragma once

#include <QString>

namespace guscino::models {

inline constexpr int modelCount = 25;

// The text of model `number` of the catalogue `modelli`, 1 to 25: a program of F, f, +
// and - that the turtle draws from home heading right, never beyond 24 cells to the right
// or 11 cells down.
const QString &modelText(int number);

} // namespace guscino::models
