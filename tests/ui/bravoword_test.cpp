#include "tests/support/ownhome.h"
#include "ui/application.h"
#include "ui/bravowidget.h"
#include "ui/language.h"
#include "ui/layout.h"
#include "ui/modelwindow.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

using namespace guscino;

// The celebration's word in every language, at the sizes a page is shown at, measured on
// the pixels it paints: it stays inside its ring of turning stars, and the Italian word,
// which always fitted, is painted exactly as it always was.
class BravoWordTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void wordStaysInsideItsStars_data();
    void wordStaysInsideItsStars();
    void wordMeasuredAgainOnAChange();
    void italianWordAsItWas_data();
    void italianWordAsItWas();
};

namespace {

// 1×, a quarter larger, 1.75×, 2×, and the whiteboard's 3.75× of a 4K screen.
const int quarterSteps[] = {4, 5, 7, 8, 15};

const char *const languageCodes[] = {"it", "en", "fr", "de", "es", "uk"};

// One moment of the celebration as it paints itself, over white.
QImage moment(ui::BravoWidget *bravo, double phase)
{
    bravo->holdAt(phase);
    QImage image(bravo->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    bravo->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The word's dark green outline, and what it blends into: no star has a colour near it,
// over white or over another star. Edge pixels that the outline covers by less than
// about half are not counted, so the word reaches at most a pixel beyond what is found.
bool outline(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return g > r + 24 && g > b + 24 && g < 150;
}

QRect wordOn(const QImage &image)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (outline(line[x]))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// The distance from `point` to the rectangle `area` (0 inside it).
double distance(QPointF point, const QRectF &area)
{
    const double dx = std::max({area.left() - point.x(), 0.0, point.x() - area.right()});
    const double dy = std::max({area.top() - point.y(), 0.0, point.y() - area.bottom()});
    return std::hypot(dx, dy);
}

// What is wrong with the word at `factor`, at any of a turn's moments: too small to
// read, leaving the board, or reached by a star; empty when nothing is.
QString fault(ui::BravoWidget *bravo, double factor)
{
    const auto where = [](QRect word) {
        return QStringLiteral("%1,%2 %3x%4").arg(word.x()).arg(word.y()).arg(word.width()).arg(word.height());
    };
    // The twelve stars run round an ellipse through 40% of the width and 38% of the
    // height from the centre, each reaching 14 pixels (at 1×) from its own centre, and a
    // pixel more where it is smoothed. The word bounces to 1.12 times its size three times
    // a turn: a 36th of a turn apart, the moments include each largest one.
    const QPointF centre = QRectF(bravo->rect()).center();
    const double star = 14.0 * factor + 1.0;
    for (int step = 0; step <= 36; ++step) {
        const double phase = step / 36.0;
        const QImage image = moment(bravo, phase);
        const QRect word = wordOn(image);
        const QString when
            = QStringLiteral(" at phase %1 on %2x%3").arg(phase).arg(image.width()).arg(image.height());
        if (word.width() < 40 * factor || word.height() < 20 * factor)
            return QStringLiteral("only %1 of the word").arg(where(word)) + when;
        // A pixel more all round for the outline's smoothed edge.
        const QRectF painted = QRectF(word).adjusted(-1, -1, 1, 1);
        if (!QRectF(image.rect()).contains(painted))
            return QStringLiteral("the word %1 leaves the board").arg(where(word)) + when;
        const double turn = 2.0 * std::numbers::pi * phase;
        for (int i = 0; i < 12; ++i) {
            const double angle = turn + i * std::numbers::pi / 6.0;
            const QPointF at = centre
                + QPointF(std::cos(angle) * bravo->width() * 0.40, std::sin(angle) * bravo->height() * 0.38);
            if (distance(at, painted) <= star) {
                return QStringLiteral("star %1 at %2,%3 reaches the word %4")
                           .arg(i)
                           .arg(at.x())
                           .arg(at.y())
                           .arg(where(word))
                    + when;
            }
        }
    }
    return QString();
}

} // namespace

void BravoWordTest::initTestCase()
{
    ui::configureApplication();
}

void BravoWordTest::cleanup()
{
    ui::showLanguage(QStringLiteral("it"));
}

void BravoWordTest::wordStaysInsideItsStars_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("quarters");
    for (const char *code : languageCodes) {
        for (const int quarters : quarterSteps)
            QTest::addRow("%s at %d/4", code, quarters) << QString::fromLatin1(code) << quarters;
    }
}

void BravoWordTest::wordStaysInsideItsStars()
{
    QFETCH(QString, language);
    QFETCH(int, quarters);
    ui::showLanguage(language);
    ui::ModelWindow window;
    window.load();
    const ui::Scale scale {quarters};
    window.setScale(scale);
    ui::BravoWidget *bravo = window.bravo();
    QCOMPARE(bravo->size(), window.board()->canvas()->size());
    if (const QString shots = qEnvironmentVariable("GUSCINO_SHOTS"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        // At one of the word's largest moments.
        moment(bravo, 1.0 / 12.0)
            .save(QStringLiteral("%1/bravo-%2-%3.png").arg(shots, language).arg(quarters));
    }
    const QString wrong = fault(bravo, scale.factor());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void BravoWordTest::wordMeasuredAgainOnAChange()
{
    // How wide each word is at its largest at 1×, on a page of its own.
    std::map<QString, int> atOne;
    for (const char *code : {"it", "en", "uk"}) {
        ui::showLanguage(QString::fromLatin1(code));
        ui::ModelWindow fresh;
        fresh.load();
        atOne[QString::fromLatin1(code)] = wordOn(moment(fresh.bravo(), 1.0 / 12.0)).width();
    }
    // One page through a teacher's changes of language and size: each new word, and each
    // new size, is measured again, and the word grows with the page.
    ui::ModelWindow window;
    window.load();
    const struct {
        const char *language;
        int quarters;
    } steps[] = {{"it", 4}, {"uk", 4}, {"uk", 15}, {"en", 15}, {"en", 7}, {"it", 7}, {"uk", 7}, {"uk", 4}};
    for (const auto &step : steps) {
        const QString language = QString::fromLatin1(step.language);
        ui::showLanguage(language);
        const ui::Scale scale {step.quarters};
        window.setScale(scale);
        const QString context = QStringLiteral("%1 at %2/4: ").arg(language).arg(step.quarters);
        const QString wrong = fault(window.bravo(), scale.factor());
        QVERIFY2(wrong.isEmpty(), qPrintable(context + wrong));
        const double expected = atOne.at(language) * scale.factor();
        const int width = wordOn(moment(window.bravo(), 1.0 / 12.0)).width();
        QVERIFY2(std::abs(width - expected) <= expected * 0.03 + 2,
            qPrintable(context + QStringLiteral("%1 pixels wide, not about %2").arg(width).arg(expected)));
    }
}

void BravoWordTest::italianWordAsItWas_data()
{
    QTest::addColumn<int>("quarters");
    for (const int quarters : quarterSteps)
        QTest::addRow("%d/4", quarters) << quarters;
}

void BravoWordTest::italianWordAsItWas()
{
    QFETCH(int, quarters);
    ui::ModelWindow window;
    window.load();
    const ui::Scale scale {quarters};
    window.setScale(scale);
    ui::BravoWidget *bravo = window.bravo();
    const double factor = scale.factor();
    for (const double phase : {0.0, 1.0 / 12.0, 0.3, 0.5, 0.75, 0.9}) {
        // The word as it has always been painted: bold Verdana of 64 pixels at 1×, bouncing
        // to 1.12 times that and back three times a turn, with a round dark green outline
        // of 4 pixels, filled in a colour that goes twice round the hues.
        const double turn = 2.0 * std::numbers::pi * phase;
        QFont font = ui::verdana(36, true);
        font.setPixelSize(static_cast<int>(64 * factor * (1.0 + 0.12 * std::sin(turn * 3))));
        QPainterPath word;
        word.addText(0, 0, font, QStringLiteral("BRAVO!"));
        word.translate(QRectF(bravo->rect()).center() - word.boundingRect().center());
        QImage expected(bravo->size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(0, 64, 0), 4 * factor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(word);
            painter.fillPath(
                word, QColor::fromHsvF(static_cast<float>(std::fmod(phase * 2.0, 1.0)), 0.9f, 1.0f));
        }
        // Around the word, where no star comes, every pixel is the same.
        const QRect around = word.boundingRect().toAlignedRect().adjusted(-8, -8, 8, 8) & expected.rect();
        const QImage shown = moment(bravo, phase);
        QCOMPARE(shown.copy(around), expected.copy(around));
    }
}

GUSCINO_TEST_MAIN(BravoWordTest)
#include "bravoword_test.moc"
