// Writes the program's sounds as 16-bit mono PCM WAV files, synthesised here at build
// time from a few tones and a noise of fixed seed, so that every build makes the same
// bytes and no sound comes from elsewhere.
// Usage: make_sounds <output folder>
//
// Each sound is gentle for a child's ears and a quiet classroom: its peak is well below
// full scale, it fades in and out over a few milliseconds (its first and last samples are
// zero, so no click), and a command's sound is shorter than a held key's repeat, so that
// repeated presses never pile up.

#include <QByteArray>
#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int rate = 22050;
constexpr double pi = std::numbers::pi;

using Samples = std::vector<double>;

// Rises over `attack` seconds and falls over the last `release` seconds as half a cosine
// each, and in between decays with time constant `decay` (0: holds).
double envelope(double t, double length, double attack, double release, double decay)
{
    double level = decay > 0.0 ? std::exp(-t / decay) : 1.0;
    if (t < attack)
        level *= 0.5 - 0.5 * std::cos(pi * t / attack);
    const double left = length - t;
    if (left < release)
        level *= 0.5 - 0.5 * std::cos(pi * std::max(left, 0.0) / release);
    return level;
}

int sampleCount(double seconds)
{
    return static_cast<int>(std::lround(seconds * rate));
}

// A tone gliding from `from` to `to` hertz (evenly in pitch), with its harmonics at the
// given strengths (the first is the fundamental's).
Samples glide(double seconds, double from, double to, const std::vector<double> &harmonics, double attack,
    double release, double decay)
{
    const int n = sampleCount(seconds);
    Samples out(static_cast<std::size_t>(n));
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = i / double(rate);
        double value = 0.0;
        for (std::size_t h = 0; h < harmonics.size(); ++h)
            value += harmonics[h] * std::sin(double(h + 1) * phase);
        out[std::size_t(i)] = value * envelope(t, seconds, attack, release, decay);
        const double frequency = from * std::pow(to / from, t / seconds);
        phase += 2.0 * pi * frequency / rate;
    }
    return out;
}

// A rub: white noise from a fixed seed, band-passed (two one-pole low-passes, less a
// lower one) and swelling twice, as an eraser goes back and forth.
Samples rub(double seconds)
{
    const int n = sampleCount(seconds);
    Samples out(static_cast<std::size_t>(n));
    std::uint32_t seed = 0x5eed5eedU;
    double low = 0.0;
    double lowTwice = 0.0;
    double lower = 0.0;
    const double lowPass = 1.0 - std::exp(-2.0 * pi * 1800.0 / rate);
    const double lowerPass = 1.0 - std::exp(-2.0 * pi * 700.0 / rate);
    for (int i = 0; i < n; ++i) {
        seed = seed * 1664525U + 1013904223U;
        const double white = double(seed >> 8) / double(1U << 24) * 2.0 - 1.0;
        low += lowPass * (white - low);
        lowTwice += lowPass * (low - lowTwice);
        lower += lowerPass * (white - lower);
        const double t = i / double(rate);
        const double strokes = 0.65 + 0.35 * std::sin(2.0 * pi * 2.0 * t / seconds - pi / 2.0);
        out[std::size_t(i)] = (lowTwice - lower) * strokes * envelope(t, seconds, 0.015, 0.035, 0.0);
    }
    return out;
}

// Four notes up a major chord, the last held: short and bright, not a horn's blare.
Samples fanfare()
{
    struct Note {
        double start;
        double seconds;
        double frequency;
    };
    const Note notes[]
        = {{0.0, 0.16, 523.25}, {0.13, 0.16, 659.26}, {0.26, 0.16, 783.99}, {0.39, 0.75, 1046.5}};
    const double length = 1.14; // the last note's end
    Samples out(static_cast<std::size_t>(sampleCount(length)), 0.0);
    for (const Note &note : notes) {
        const Samples tone = glide(note.seconds, note.frequency, note.frequency, {1.0, 0.35, 0.12}, 0.01,
            0.06, note.seconds > 0.5 ? 0.45 : 0.0);
        const auto at = static_cast<std::size_t>(sampleCount(note.start));
        for (std::size_t i = 0; i < tone.size() && at + i < out.size(); ++i)
            out[at + i] += tone[i];
    }
    return out;
}

// Scales to the given peak (a fraction of full scale) and rounds to 16 bits.
QByteArray wav(const Samples &samples, double peak)
{
    double highest = 0.0;
    for (const double s : samples)
        highest = std::max(highest, std::abs(s));
    const double scale = highest > 0.0 ? peak * 32767.0 / highest : 0.0;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray out;
    const auto u32 = [&out](std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            out += char((v >> shift) & 0xffU);
    };
    const auto u16 = [&out](std::uint32_t v) {
        out += char(v & 0xffU);
        out += char((v >> 8) & 0xffU);
    };
    out += "RIFF";
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2); // bytes a second
    u16(2); // bytes a frame
    u16(16); // bits a sample
    out += "data";
    u32(dataBytes);
    for (const double s : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(s * scale));
        u16(static_cast<std::uint16_t>(value));
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    struct Made {
        const char *name;
        Samples samples;
        double peak;
    };
    const Made sounds[] = {
        // A soft, low step.
        {"passo", glide(0.11, 230.0, 140.0, {1.0, 0.3}, 0.005, 0.02, 0.035), 0.5},
        // A lighter, higher hop, upwards.
        {"salto", glide(0.08, 520.0, 880.0, {1.0, 0.15}, 0.006, 0.02, 0.04), 0.35},
        // Turning left, anticlockwise: a tone up a fifth; right, clockwise: down.
        {"sinistra", glide(0.14, 440.0, 660.0, {1.0, 0.2}, 0.012, 0.035, 0.0), 0.35},
        {"destra", glide(0.14, 660.0, 440.0, {1.0, 0.2}, 0.012, 0.035, 0.0), 0.35},
        {"cancella", rub(0.14), 0.35},
        // A dull bump, lower than a step.
        {"urto", glide(0.12, 150.0, 70.0, {1.0, 0.4, 0.1}, 0.006, 0.025, 0.045), 0.55},
        {"fanfara", fanfare(), 0.45},
    };
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    for (const Made &sound : sounds) {
        const QString path = folder.filePath(QString::fromLatin1(sound.name) + QStringLiteral(".wav"));
        const QByteArray bytes = wav(sound.samples, sound.peak);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
