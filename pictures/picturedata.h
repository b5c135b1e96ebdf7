#pragma once

#include <QtGlobal>

// The pictures as pixels, made at build time from their XPM sources (make_picture_data).
namespace guscino::pictures::data {

struct Picture {
    const char *fileName; // the XPM source's name, as "marker_up_10x10.xpm"
    const quint32 *pixels; // rows of 32-bit ARGB words, top row first
    int width;
    int height;
    bool transparent; // with an alpha channel; else every pixel opaque
};

extern const Picture all[];
extern const int count;

} // namespace guscino::pictures::data
