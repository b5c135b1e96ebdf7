#include "sounds/sounds.h"
#include "tests/support/ownhome.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace guscino;

namespace {

// A WAV file read back by hand, field by field, as a player would: nothing of the
// program's own writer is used.
struct Wav {
    QString fault; // empty when the file is whole 16-bit mono PCM
    int rate = 0;
    std::vector<double> samples; // as fractions of full scale
};

std::uint32_t little(const QByteArray &bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

Wav readWav(const QByteArray &bytes)
{
    Wav wav;
    const auto fail = [&wav](const char *why) {
        wav.fault = QString::fromLatin1(why);
        return wav;
    };
    if (bytes.size() < 44)
        return fail("shorter than a header");
    if (bytes.first(4) != "RIFF" || bytes.mid(8, 8) != "WAVEfmt ")
        return fail("no RIFF WAVE with its fmt chunk first");
    if (little(bytes, 4, 4) != std::uint32_t(bytes.size() - 8))
        return fail("RIFF size is not the file's");
    if (little(bytes, 16, 4) != 16 || little(bytes, 20, 2) != 1)
        return fail("not plain PCM");
    if (little(bytes, 22, 2) != 1)
        return fail("not mono");
    wav.rate = int(little(bytes, 24, 4));
    if (wav.rate != 22050 && wav.rate != 44100)
        return fail("rate neither 22,050 nor 44,100 Hz");
    if (little(bytes, 28, 4) != std::uint32_t(wav.rate) * 2 || little(bytes, 32, 2) != 2
        || little(bytes, 34, 2) != 16)
        return fail("not 16 bits a sample, or its byte rate and frame size disagree");
    if (bytes.mid(36, 4) != "data")
        return fail("no data chunk after fmt");
    const std::uint32_t size = little(bytes, 40, 4);
    if (size != std::uint32_t(bytes.size() - 44) || size % 2 != 0)
        return fail("data size is not what the file holds");
    for (qsizetype at = 44; at < bytes.size(); at += 2)
        wav.samples.push_back(double(std::int16_t(little(bytes, at, 2))) / 32768.0);
    return wav;
}

double rms(const std::vector<double> &samples, std::size_t from, std::size_t to)
{
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i)
        sum += samples[i] * samples[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

int zeroCrossings(const std::vector<double> &samples, std::size_t from, std::size_t to)
{
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        n += (samples[i - 1] < 0.0) != (samples[i] < 0.0) ? 1 : 0;
    return n;
}

enum Pitch { Any, Rising, Falling };

} // namespace

class SoundsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everySoundAndNoOther();
    void sound_data();
    void sound();
};

void SoundsTest::everySoundAndNoOther()
{
    const QStringList expected {QStringLiteral("passo"), QStringLiteral("salto"), QStringLiteral("sinistra"),
        QStringLiteral("destra"), QStringLiteral("cancella"), QStringLiteral("urto"),
        QStringLiteral("fanfara")};
    QCOMPARE(sounds::names(), expected);
    QStringList files;
    for (const QString &name : expected) {
        QCOMPARE(sounds::resourcePath(name), QStringLiteral(":/suoni/%1.wav").arg(name));
        files << name + QStringLiteral(".wav");
    }
    files.sort();
    QCOMPARE(QDir(QStringLiteral(":/suoni")).entryList(QDir::Files, QDir::Name), files);
}

void SoundsTest::sound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("shortestMs");
    QTest::addColumn<int>("longestMs");
    QTest::addColumn<int>("pitch");

    // A command's sound ends before a held key repeats (every 30 to 100 ms after a first
    // wait of a quarter second or more), so that it never piles up.
    QTest::newRow("passo") << QStringLiteral("passo") << 60 << 150 << int(Any);
    QTest::newRow("salto") << QStringLiteral("salto") << 60 << 150 << int(Any);
    QTest::newRow("sinistra") << QStringLiteral("sinistra") << 60 << 150 << int(Rising);
    QTest::newRow("destra") << QStringLiteral("destra") << 60 << 150 << int(Falling);
    QTest::newRow("cancella") << QStringLiteral("cancella") << 60 << 150 << int(Any);
    QTest::newRow("urto") << QStringLiteral("urto") << 60 << 150 << int(Any);
    QTest::newRow("fanfara") << QStringLiteral("fanfara") << 500 << 1500 << int(Any);
}

void SoundsTest::sound()
{
    QFETCH(QString, name);
    QFETCH(int, shortestMs);
    QFETCH(int, longestMs);
    QFETCH(int, pitch);

    QFile file(sounds::resourcePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Wav wav = readWav(file.readAll());
    QVERIFY2(wav.fault.isEmpty(), qPrintable(wav.fault));
    const std::vector<double> &s = wav.samples;
    const auto length = double(s.size()) * 1000.0 / wav.rate;
    QVERIFY2(length >= shortestMs && length <= longestMs,
        qPrintable(QString::number(length) + QStringLiteral(" ms")));

    // Gentle: well below full scale (a tenth of it at least below), yet heard.
    double peak = 0.0;
    for (const double v : s)
        peak = std::max(peak, std::abs(v));
    QVERIFY2(peak <= 0.7, qPrintable(QString::number(peak)));
    const double whole = rms(s, 0, s.size());
    QVERIFY2(whole >= 0.05, qPrintable(QString::number(whole)));

    // No click: it begins and ends at silence and takes a few milliseconds to rise and to
    // fall, so its first and last millisecond stay far below its peak.
    QVERIFY2(std::abs(s.front()) < 0.005 && std::abs(s.back()) < 0.005,
        qPrintable(QStringLiteral("%1 … %2").arg(s.front()).arg(s.back())));
    const auto ms = std::size_t(wav.rate / 1000);
    QVERIFY2(rms(s, 0, ms) < peak / 10.0, qPrintable(QString::number(rms(s, 0, ms) / peak)));
    QVERIFY2(rms(s, s.size() - ms, s.size()) < peak / 10.0,
        qPrintable(QString::number(rms(s, s.size() - ms, s.size()) / peak)));

    // A turn's tone glides: more zero crossings in its second half when it rises (a
    // fifth up is half as many again), fewer when it falls.
    const int first = zeroCrossings(s, 0, s.size() / 2);
    const int second = zeroCrossings(s, s.size() / 2, s.size());
    const QByteArray crossings = QByteArray::number(first) + " then " + QByteArray::number(second);
    if (pitch == Rising)
        QVERIFY2(second > first * 1.15, crossings.constData());
    else if (pitch == Falling)
        QVERIFY2(first > second * 1.15, crossings.constData());
}

GUSCINO_TEST_GUILESS_MAIN(SoundsTest)
#include "sounds_test.moc"
