/*
 * Exercises Result first through a small function that succeeds or fails on request, then with a
 * value that cannot be copied. The tests ask in several ways whether a value is there, read the
 * value or the reason, and fall back on another value.
 */
#include "files/result.h"
#include "tests/support/ownhome.h"

#include <QString>
#include <QTest>

#include <memory>

using namespace guscino::files;

// The one shape of what can fail: it holds the value or the reason, never both, and says
// which.
class ResultTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valueOrReason();
    void moveOnlyValue();
};

namespace {

enum class Why { Missing, TooLarge };

// Both returns convert implicitly: a Failure becomes the reason, a plain string the value.
// TooLarge is the second enumerator, so a reason left at zero would not pass for it.
Result<QString, Why> found(bool there)
{
    if (!there)
        return Failure {Why::TooLarge};
    return QStringLiteral("FF-F");
}

} // namespace

void ResultTest::valueOrReason()
{
    const Result<QString, Why> good = found(true);
    QVERIFY(good.has_value());
    QVERIFY(static_cast<bool>(good));
    QCOMPARE(*good, QStringLiteral("FF-F"));
    QCOMPARE(good->size(), 4);
    QCOMPARE(good.value(), QStringLiteral("FF-F"));
    QCOMPARE(good.value_or(QStringLiteral("f")), QStringLiteral("FF-F"));

    const Result<QString, Why> bad = found(false);
    QVERIFY(!bad.has_value());
    QVERIFY(!bad);
    QCOMPARE(bad.reason(), Why::TooLarge);
    QCOMPARE(bad.value_or(QStringLiteral("f")), QStringLiteral("f"));
    QCOMPARE(found(false).value_or(QStringLiteral("+")), QStringLiteral("+"));
    QCOMPARE(found(true).value_or(QStringLiteral("+")), QStringLiteral("FF-F"));
}

void ResultTest::moveOnlyValue()
{
    Result<std::unique_ptr<int>, Why> held = std::make_unique<int>(7);
    QVERIFY(held);
    // A unique_ptr cannot be copied, so value() is called on an rvalue to let the pointer move
    // out.
    const std::unique_ptr<int> taken = std::move(held).value();
    QCOMPARE(*taken, 7);
    Result<std::unique_ptr<int>, Why> more = std::make_unique<int>(8);
    QCOMPARE(*std::move(more).value_or(nullptr), 8);
    const Result<std::unique_ptr<int>, Why> none = Failure {Why::Missing};
    QCOMPARE(none.reason(), Why::Missing);
}

GUSCINO_TEST_APPLESS_MAIN(ResultTest)
#include "result_test.moc"
