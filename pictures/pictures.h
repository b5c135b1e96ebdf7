#pragma once

#include <QIcon>
#include <QImage>

namespace guscino::pictures {

// The turtle marker for a heading: 0 up, 1 down, 2 right, 3 left; 10 × 10, no transparency.
QImage marker(int heading);

// The rotation indicators, 30 × 30, transparent around the arrow.
QImage indicatorOrario();
QImage indicatorAnti();

// The small turtle beside the footer text: 36 × 24, eight frames of a walk; the windows
// show frame 0 still.
inline constexpr int turtleFrames = 8;
QImage turtleFrame(int frame);

// The children's pictures beside their names in the class list: 48 × 48, transparent
// around a shape of one colour, eight shapes in five colours, numbered from 0 in an order
// that never changes (a child keeps their picture from one version to the next).
inline constexpr int classPictures = 40;
QImage classPicture(int number);

// The 16 × 16 window icon, also the application's icon.
QImage iconImage();
QIcon windowIcon();

} // namespace guscino::pictures
