#pragma once

#include "engine/controls.h"
#include "models/page.h"

#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <functional>

namespace guscino::test {

// Stand-ins for a page's controls: each keeps what the engine told it, so that a test can
// check what a window would show.

struct MarkersFake final : Markers {
    struct Place {
        std::int16_t left = 0;
        std::int16_t top = 0;
        bool visible = false;
    };
    std::array<Place, 4> places {};
    int moves = 0;
    int shows = 0; // calls of setVisible

    void move(int index, std::int16_t left, std::int16_t top) override
    {
        places.at(static_cast<std::size_t>(index)).left = left;
        places.at(static_cast<std::size_t>(index)).top = top;
        ++moves;
    }
    void setVisible(int index, bool visible) override
    {
        places.at(static_cast<std::size_t>(index)).visible = visible;
        ++shows;
    }
    int visibleCount() const
    {
        int n = 0;
        for (const auto &p : places)
            n += p.visible ? 1 : 0;
        return n;
    }
};

struct IndicatorsFake final : Indicators {
    bool anti = false;
    bool orario = false;
    int writes = 0;
    void setAntiVisible(bool visible) override
    {
        anti = visible;
        ++writes;
    }
    void setOrarioVisible(bool visible) override
    {
        orario = visible;
        ++writes;
    }
};

struct SelectorFake final : Selector {
    QString current = QStringLiteral("+");
    int writes = 0;
    QString text() const override { return current; }
    void setText(const QString &text) override
    {
        current = text;
        ++writes;
    }
};

struct CodeBoxFake final : CodeBox {
    QString current;
    QString text() const override { return current; }
    void setText(const QString &text) override { current = text; }
    void append(QChar letter) override { current.append(letter); }
};

// A message that stays open until the test answers it, as the child would; timers go on
// firing meanwhile, so a page that fails to hold its runs behind it shows.
struct MessageBoxFake final : MessageBox {
    QStringList shown;
    std::deque<std::function<void()>> open; // what each message still open runs when closed

    void show(const QString &text, std::function<void()> closed) override
    {
        shown.append(text);
        open.push_back(std::move(closed));
    }
    bool isOpen() const { return !open.empty(); }
    // OK on the oldest message still open; false when none is.
    bool answer()
    {
        if (open.empty())
            return false;
        auto closed = std::move(open.front());
        open.pop_front();
        if (closed)
            closed();
        return true;
    }
};

} // namespace guscino::test
