/*
 * Checks the number helpers at the edges of their ranges. round16 turns a double into a 16-bit
 * integer or gives no value, readLeadingNumber reads the decimal number at the start of a text,
 * and add16 adds without wrapping. The last test also chains reading and rounding, the way a typed
 * number becomes a 16-bit one.
 */
#include "engine/numbers.h"
#include "tests/support/ownhome.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace guscino;

class NumbersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void round16_data();
    void round16();
    void leadingNumber_data();
    void leadingNumber();
    void add16AtTheLimits();
};

void NumbersTest::round16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("expected");

    // A half goes to the even neighbour, so 12.5 goes down to 12 while 13.5 goes up to 14.
    QTest::newRow("12.5 ties to even") << 12.5 << true << 12;
    QTest::newRow("13.5 ties to even") << 13.5 << true << 14;
    QTest::newRow("-0.5 ties to zero") << -0.5 << true << 0;
    QTest::newRow("-2.5") << -2.5 << true << -2;
    QTest::newRow("12.49") << 12.49 << true << 12;
    QTest::newRow("12.51") << 12.51 << true << 13;
    QTest::newRow("largest") << 32767.4 << true << 32767;
    // The range is checked after rounding: 32767.5 ties to the even 32768, which is too large,
    // while -32768.5 ties to -32768, which just fits.
    QTest::newRow("rounds past the top") << 32767.5 << false << 0;
    QTest::newRow("smallest tie") << -32768.5 << true << -32768;
    QTest::newRow("below the bottom") << -32769.0 << false << 0;
    QTest::newRow("huge") << 1e10 << false << 0;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << 0;
    QTest::newRow("nan") << std::nan("") << false << 0;
}

void NumbersTest::round16()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, expected);
    const auto rounded = guscino::round16(value);
    QCOMPARE(rounded.has_value(), fits);
    // In rows that do not fit, the expected 0 only fills the column and is not compared.
    if (rounded)
        QCOMPARE(int(*rounded), expected);
}

void NumbersTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("plain") << QStringLiteral("25") << 25.0;
    QTest::newRow("letters after") << QStringLiteral("30abc") << 30.0;
    QTest::newRow("blank before") << QStringLiteral(" 30") << 30.0;
    QTest::newRow("tab and line break before") << QStringLiteral("\t\n 42") << 42.0;
    QTest::newRow("decimals") << QStringLiteral("12.5") << 12.5;
    QTest::newRow("period first") << QStringLiteral(".5") << 0.5;
    QTest::newRow("period last") << QStringLiteral("3.") << 3.0;
    QTest::newRow("second period stops") << QStringLiteral("1.2.3") << 1.2;
    QTest::newRow("comma is no separator") << QStringLiteral("12,5") << 12.0;
    QTest::newRow("negative") << QStringLiteral("-7") << -7.0;
    QTest::newRow("plus sign") << QStringLiteral("+3") << 3.0;
    // Text without a number reads as 0, so the result alone cannot tell it from a written 0.
    QTest::newRow("sign alone") << QStringLiteral("-") << 0.0;
    QTest::newRow("blank inside stops") << QStringLiteral("3 0") << 3.0;
    QTest::newRow("exponent not read") << QStringLiteral("1e5") << 1.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("no number") << QStringLiteral("abc") << 0.0;
    QTest::newRow("other digits are no digits") << QStringLiteral("\u0663") << 0.0;
    // The value is 10 to the power -401, far below the smallest double, so it comes out as 0 and
    // not as an error.
    QTest::newRow("tiny") << (QStringLiteral("0.") + QString(400, u'0') + u'1') << 0.0;
}

void NumbersTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(readLeadingNumber(text), expected);
}

void NumbersTest::add16AtTheLimits()
{
    // The sum may reach the limit itself: 32765 + 2 is 32767, and one more gives no value.
    QCOMPARE(add16(32765, 2), std::optional<std::int16_t>(32767));
    QVERIFY(!add16(32766, 2));
    QCOMPARE(add16(-32760, -8), std::optional<std::int16_t>(-32768));
    QVERIFY(!add16(-32760, -9));
    // Far more digits than a double holds: refused when rounded, never wrapped.
    QVERIFY(!guscino::round16(readLeadingNumber(QString(400, u'9'))));
}

GUSCINO_TEST_GUILESS_MAIN(NumbersTest)
#include "numbers_test.moc"
