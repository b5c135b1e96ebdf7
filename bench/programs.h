#pragma once

// The programs the benchmarks run, shared so that the engine and the window figures
// measure the same work.

#include <QList>
#include <QPainter>
#include <QPen>
#include <QRandomGenerator>
#include <QString>

#include "engine/board.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace guscino::bench {

// 32767 commands: mostly moves (F, f, C), a turn now and then, as a child's long program.
// It wanders over the free page's board and off its edges.
inline QString mixedProgram(int length)
{
    QRandomGenerator random(20261222);
    QString text;
    text.reserve(length);
    const char16_t letters[] = {u'F', u'F', u'F', u'F', u'f', u'C', u'+', u'-'};
    for (int i = 0; i < length; ++i)
        text.append(QChar(letters[random.bounded(8)]));
    return text;
}

// As mixedProgram, but the turtle never leaves the model page's board (cells 1 … 42
// across, 1 … 18 down, from home at cell (1, 1) heading right): where a move would take
// it out it turns instead, so that every F is drawn and checked against the model.
inline QString onBoardProgram(int length)
{
    QRandomGenerator random(20261225);
    QString text;
    text.reserve(length);
    int x = 1, y = 1;
    int heading = 0; // right, down, left, up: "-" turns clockwise, the next one
    const int dx[] = {1, 0, -1, 0};
    const int dy[] = {0, 1, 0, -1};
    const char16_t letters[] = {u'F', u'F', u'F', u'F', u'f', u'C', u'+', u'-'};
    while (text.size() < length) {
        QChar c = QChar(letters[random.bounded(8)]);
        if (c == u'F' || c == u'f' || c == u'C') {
            const int nx = x + dx[heading], ny = y + dy[heading];
            if (nx < 1 || nx > 42 || ny < 1 || ny > 18)
                c = u'-';
            else
                x = nx, y = ny;
        }
        if (c == u'-')
            heading = (heading + 1) % 4;
        else if (c == u'+')
            heading = (heading + 3) % 4;
        text.append(c);
    }
    return text;
}

// Down and to the right in 18 steps, turn about, back up and to the left to home, turn
// about, and again: every command a move or a turn, the turns half of them, and the
// turtle always on either board.
inline QString staircase(int length)
{
    QString cycle;
    for (int i = 0; i < 18; ++i)
        cycle += QStringLiteral("F-F+");
    cycle += QStringLiteral("--");
    cycle += cycle;
    QString text;
    text.reserve(length + cycle.size());
    while (text.size() < length)
        text += cycle;
    text.truncate(length);
    return text;
}

// The commands a program stands for, written out one letter each: what the plain loop
// below is given, so that it does not pay for reading the program.
inline std::vector<char> writtenOut(const QString &program)
{
    std::vector<char> commands;
    std::vector<std::pair<std::size_t, int>> open; // where a group's body starts, its count
    for (qsizetype i = 0; i < program.size(); ++i) {
        const QChar c = program[i];
        if (c == u'F' || c == u'f' || c == u'C' || c == u'+' || c == u'-') {
            commands.push_back(static_cast<char>(c.unicode()));
        } else if (c.isDigit()) {
            int count = 0;
            while (i < program.size() && program[i].isDigit())
                count = count * 10 + program[i++].digitValue();
            // Only a count right before "(" is used by these programs.
            open.emplace_back(commands.size(), count);
        } else if (c == u')') {
            const auto [start, count] = open.back();
            open.pop_back();
            const std::vector<char> body(
                commands.begin() + static_cast<std::ptrdiff_t>(start), commands.end());
            for (int n = 1; n < count; ++n)
                commands.insert(commands.end(), body.begin(), body.end());
        }
    }
    return commands;
}

// The plain loop: the same moves and span writes as the engine's, on a board of
// 32-bit pixels, with no checks at all (the programs it is given keep the turtle on the
// board): a cell forward is a span of lato + 1 pixels, both ends included, red for F,
// grey for C. The turtle starts at home, (lato, lato) heading right.
inline void plainLoop(const std::vector<char> &commands, QImage &image, int lato)
{
    auto *bits = reinterpret_cast<quint32 *>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
    const quint32 red = qRgb(255, 0, 0), grey = qRgb(200, 200, 200);
    int x = lato, y = lato;
    int heading = 0; // right, down, left, up: "-" turns to the next one
    const int dx[] = {1, 0, -1, 0};
    const int dy[] = {0, 1, 0, -1};
    for (const char c : commands) {
        if (c == '+' || c == '-') {
            heading = (heading + (c == '-' ? 1 : 3)) & 3;
            continue;
        }
        const int nx = x + dx[heading] * lato, ny = y + dy[heading] * lato;
        if (c != 'f') {
            const quint32 pixel = c == 'F' ? red : grey;
            if (ny == y) {
                quint32 *p = bits + y * stride + std::min(x, nx);
                std::fill(p, p + lato + 1, pixel);
            } else {
                quint32 *p = bits + std::min(y, ny) * stride + x;
                for (int i = 0; i <= lato; ++i, p += stride)
                    *p = pixel;
            }
        }
        x = nx;
        y = ny;
    }
}

// A board that keeps the segments drawn on it, to give the same segments to a bare
// QPainter.
struct Segment {
    QLineF line;
    Rgb colour;
    int width = 1;
};

class RecordingBoard final : public Board {
public:
    RecordingBoard(int width, int height)
        : m_width(width)
        , m_height(height)
    { }
    std::vector<Segment> segments;

    void clear() override { segments.clear(); }
    void setPenColor(Rgb colour) override { m_fore = colour; }
    Rgb penColor() const override { return m_fore; }
    void setPenWidth(int pixels) override { m_pen = pixels; }
    int penWidth() const override { return m_pen; }
    void line(float x1, float y1, float x2, float y2) override
    {
        segments.push_back({QLineF(x1, y1, x2, y2), m_fore, m_pen});
    }
    void point(float, float, Rgb) override { }
    Rgb colourAt(int, int) override { return colours::boardWhite; }
    float width() const override { return static_cast<float>(m_width); }
    float height() const override { return static_cast<float>(m_height); }
    std::unique_ptr<BoardPicture> picture() override { return std::make_unique<BoardPicture>(); }
    void setPicture(const BoardPicture &) override { }

private:
    int m_width;
    int m_height;
    Rgb m_fore = colours::boardWhite;
    int m_pen = 1;
};

// The bare reference: one QPainter, aliased, square caps, a new pen only when the colour
// or the width changes.
inline void paintSegments(QPainter &painter, const std::vector<Segment> &segments)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    Rgb colour {1, 2, 3};
    int width = 0;
    for (const Segment &s : segments) {
        if (!(s.colour == colour) || s.width != width) {
            colour = s.colour;
            width = s.width;
            QPen pen(QColor(colour.r, colour.g, colour.b));
            pen.setWidth(width);
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
        }
        painter.drawLine(s.line);
    }
}

// The median of `runs` samples of each of the two, taken in turns so that a change in
// the machine's load falls on both.
inline std::pair<double, double> interleavedMedians(
    int runs, const std::function<double()> &a, const std::function<double()> &b)
{
    std::vector<double> as, bs;
    for (int i = 0; i < runs; ++i) {
        as.push_back(a());
        bs.push_back(b());
    }
    std::sort(as.begin(), as.end());
    std::sort(bs.begin(), bs.end());
    return {as[as.size() / 2], bs[bs.size() / 2]};
}

inline void printRatio(const char *name, double value, double reference, const char *referenceName)
{
    std::printf("%s: %.2f ms\n", name, value);
    std::printf("%s_%s: %.2f ms\n", name, referenceName, reference);
    std::printf("%s_ratio: %.2f x\n", name, value / reference);
}

} // namespace guscino::bench
