#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace guscino::test {

// The 25 built-in models as the program must find them in its model files, written here
// apart from those files: what the tests compare the catalogue with, so that a typo in a
// file shows. Each text is a program of F, f, + and - that the turtle draws from home
// heading right, never beyond 24 cells to the right or 11 cells down.
inline constexpr int builtInModels = 25;

// The text of built-in model `number`, 1 to 25.
inline const QString &modelText(int number)
{
    static const std::array<QString, builtInModels> texts {
        QStringLiteral("FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFFF"),
        QStringLiteral("FF-F+FF-F+FF+F-FF+F-"),
        QStringLiteral("FFFFFFFF-FFFF-FFFFFFFF-FFFF"),
        QStringLiteral("-FF+FFF+F-FF+F-F"),
        QStringLiteral("fFfFFfFF"),
        QStringLiteral("F-F+F-F+F-FF+F+FF-F+F-F+F-F"),
        QStringLiteral("FFF-FFFFFFFFF-FFF-FFF-FFFFFFFFF-FFF-FFF-FFFFFFFFF-FFF-FFF-FFFFFFFFF-FFF"),
        QStringLiteral("ff-F-F+F-F+F+F-F+FF+F-F+F+F-F+F-f-ffff"),
        QStringLiteral("FF-FF+FF+FF-"),
        QStringLiteral("FFFF-FFFF-FFFF-FFFF-F-f+FF-FF-FF-FF"),
        QStringLiteral("FFFFFFF-FFFFF-FFFFFFF-FFFFF-ff-fFFF+FFF+FFF+FFF+f+fF-F-F-F"),
        QStringLiteral("-F+F-F+F+F+F-F+F--fff"),
        QStringLiteral("-F+F-F+F+F+F-F+F--ffffF-F-F+F-F-F-F+F+++ff"),
        QStringLiteral("FFFFFFF-FFFFF-FFF-FF+F+FFF+FFFFF+FFFFFF-"),
        QStringLiteral("FFFFF-FFF-F-FF+FFF+FFFFF+FFFFFF+FFFFFF-"),
        QStringLiteral("FFFFFFFFF-FFFFFFFFF-FFFFFFFFF-FFFFFFFF-FFFFFFFF-FFFFFFF-FFFFFFF-FFFFFF-FFFFFF-"
                       "FFFFF-FFFFF-FFFF-FFFF-FFF-FFF-FF-FF-F-F-F"),
        QStringLiteral("F-FF+F+F-F-FFFF-FF+FFFF+F-F-F+F+FF+FF-FFFF-F-F+F+FFF+F+F-F-F+FFFFFF-F+F-F+F+FF+"
                       "F-F+FFF-FFFF-F+F+F-FFF-FFFFF"),
        QStringLiteral("ffFF-FFF-F+FFF-F+FfFF-FF-FF-FF+f+F-FFFF-F+FFF"),
        QStringLiteral("fffffF-F+F-F+FFFF-F-F+F-FFF+F-F+FF+FF-F-FF+F-F-F+FF-F-FF+FF+F-F+FFF-F+F-F-FFFF+"
                       "F-F+F"),
        QStringLiteral("fffffffffF-F+F-F-F+FF-F+F-FF+F-F+F-FF-F+F-F+F-FF-F+F-F+F-FF-F+F-F+F-F+F+FFFF"),
        QStringLiteral("FFFFFFFF++F+FFFF+F++F+FFF-F+F-F-F+F-F+F+F-F+F-F-F+F-FFFFFFF-f-fF+FF+F+FF++fffFF-"
                       "F-FF-F"),
        QStringLiteral("fffFFFFF-FFFFFFF-F+F-F-F+F-F+F+F-F+F-F-F+F-F+F-FFF-FFF+FFF-fffff-ffffff-F-F+F+F-"
                       "FFF-F+F+F-F"),
        QStringLiteral("-fffffffff+F+F-F+F-FFFF+F-FFF+FF-F+F-F+F-FFFFF+F-F+F-FFF-F+F-FF+F-F+FF-FF-FFFFF+"
                       "F-FFF+FF+F-F+FF-F-FFFFF-FFFF+FFF+FFF+FF-F-FFFF-FFFFF-ffffffff+ff-f-F+F+F-F+F+F-"
                       "F+F+F-F+F+F"),
        QStringLiteral("ffff-ffffffffFFF-FFF-FFF-F+FF+FF+FFF+F+F-FFFFF+F-FF+F-FF+F-F-FFF+FF-FF+FFFFF+FF-"
                       "FFF-FF+FFF-F-FF-F-F+F+FF+FF-FFF-FFF+FFFFF+FFF-FFFFFFFFF-FF-FFFFFF+F-F"),
        QStringLiteral("ffffffffffffffffff-ffffffff+FFF-F-fF+F+F+F-f-F+FFF-F-FF-F-F+F+FF+FF-FFF-F+F-F+"
                       "FFF+F-F+F+FFFF+F-F+FF+FFFFFFF-F-FF-FFFF-FFFFFFFFF-FF-FFFFFF+F-F+FFF+F+F-FF+F-FF+"
                       "F-FF+F-fF+F+F+F-f+F+FFF+F-F-FFF-FF-FF-F+FFF+FFF"),
    };
    return texts.at(static_cast<std::size_t>(number - 1));
}

// The Italian name of built-in model `number`, 1 to 25, as its file writes it.
inline const char *modelName(int number)
{
    static constexpr std::array<const char *, builtInModels> names {
        "Il quadrato",
        "La valle",
        "Il rettangolo",
        "La scaletta",
        "I trattini",
        "La valle a gradini",
        "La croce",
        "Il rombo",
        "La buca",
        "Due quadrati",
        "Le cornici",
        "Due quadretti",
        "Quattro quadretti",
        "Il gancio",
        "La chiocciola",
        "La spirale",
        "Il labirinto",
        "La chiave",
        "L'aeroplano",
        "Il pesce",
        "Il robot",
        "Il camion",
        "Il dinosauro",
        "Il coccodrillo",
        "Il coccodrillo con i denti",
    };
    return names.at(static_cast<std::size_t>(number - 1));
}

} // namespace guscino::test
