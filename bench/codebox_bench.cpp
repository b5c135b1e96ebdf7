// The code box with a long one-line program, in the real widget of the model page: the
// cost of one letter appended by a command button, and of one typed key, including the
// layout and the repaint that follow, for 10,000, 100,000 and 1,000,000 characters, and
// just below the longest program the box holds (a key at the limit itself is refused); a
// typed key beside the same key in a bare QPlainTextEdit of the same size, font and wrap;
// and the heap the box takes for that longest program, laid out and painted. Last, what a
// key and the heap would cost if the same letters stood as short paragraphs: Qt lays out a
// whole paragraph again at every key, so this is as fast as a box can be while it keeps
// each paragraph in one layout.

#include "bench/heapcount.h"
#include "tests/support/ownhome.h"
#include "ui/drawingfile.h"
#include "ui/modelwindow.h"
#include "ui/pagecontrols.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The median of a few runs of `step`, each followed by the repaint it asks for.
double medianMs(const std::function<void()> &step)
{
    std::vector<double> samples;
    for (int i = 0; i < 9; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        QCoreApplication::processEvents();
        samples.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// `length` letters as paragraphs of `paragraph` letters each.
QString asParagraphs(int length, int paragraph)
{
    QString text;
    text.reserve(length + length / paragraph + 1);
    for (int from = 0; from < length; from += paragraph) {
        if (from > 0)
            text += u'\n';
        text += QString(std::min(paragraph, length - from), u'F');
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QApplication app(argc, argv);
    guscino::ui::ModelWindow window;
    window.load();
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    QPlainTextEdit *code = window.codeBox();
    guscino::ui::PlainTextCodeBox recorder(code);

    // The reference: a bare QPlainTextEdit of the same size, in a window of its own,
    // wrapping anywhere as the code box does (wrapping at words, it looks for a break all
    // along the line at every key: 40 s a key at 1,000,000 letters).
    QPlainTextEdit bare;
    bare.setWordWrapMode(QTextOption::WrapAnywhere);
    bare.setFixedSize(code->size());
    bare.setFont(code->font());
    bare.show();
    (void)QTest::qWaitForWindowExposed(&bare);

    // The heap the box takes for the longest program: the text, its layout and a paint.
    code->setPlainText(QString());
    QCoreApplication::processEvents();
    const long long before = heapNow.load();
    heapPeak = before;
    {
        const QString longest(guscino::ui::maxCodeLength, u'F');
        code->setPlainText(longest);
    }
    QCoreApplication::processEvents();
    code->repaint();
    if (GUSCINO_COUNT_HEAP) {
        std::printf("code_box_heap_%lld_chars: %.1f MB\n", static_cast<long long>(guscino::ui::maxCodeLength),
            static_cast<double>(heapNow.load() - before) / 1e6);
        std::printf("code_box_peak_heap_%lld_chars: %.1f MB\n",
            static_cast<long long>(guscino::ui::maxCodeLength),
            static_cast<double>(heapPeak.load() - before) / 1e6);
    }

    const int nearLimit = static_cast<int>(guscino::ui::maxCodeLength) - 100;
    for (const int length : {10000, 100000, 1000000, nearLimit}) {
        code->setPlainText(QString(length, u'F'));
        QCoreApplication::processEvents();
        const double appended = medianMs([&] { recorder.append(u'F'); });
        code->setFocus();
        code->moveCursor(QTextCursor::End);
        const double typed = medianMs([&] { QTest::keyClick(code, Qt::Key_F, Qt::ShiftModifier); });
        bare.setPlainText(QString(length, u'F'));
        QCoreApplication::processEvents();
        bare.setFocus();
        bare.moveCursor(QTextCursor::End);
        const double bareTyped = medianMs([&] { QTest::keyClick(&bare, Qt::Key_F, Qt::ShiftModifier); });
        std::printf("code_box_append_letter_%d_chars: %.2f ms\n", length, appended);
        std::printf("code_box_typed_key_%d_chars: %.2f ms\n", length, typed);
        std::printf("code_box_typed_key_%d_chars_bare_plain_text_edit: %.2f ms\n", length, bareTyped);
        std::printf("code_box_typed_key_%d_chars_ratio: %.2f x\n", length, typed / bareTyped);
    }

    constexpr int paragraph = 4096;
    bare.setPlainText(QString());
    QCoreApplication::processEvents();
    const long long bareBefore = heapNow.load();
    bare.setPlainText(asParagraphs(static_cast<int>(guscino::ui::maxCodeLength), paragraph));
    QCoreApplication::processEvents();
    bare.repaint();
    if (GUSCINO_COUNT_HEAP)
        std::printf("code_box_heap_%lld_chars_in_%d_letter_paragraphs_bare_plain_text_edit: %.1f MB\n",
            static_cast<long long>(guscino::ui::maxCodeLength), paragraph,
            static_cast<double>(heapNow.load() - bareBefore) / 1e6);
    for (const int length : {1000000, nearLimit}) {
        bare.setPlainText(asParagraphs(length, paragraph));
        QCoreApplication::processEvents();
        bare.moveCursor(QTextCursor::End);
        const double typed = medianMs([&] { QTest::keyClick(&bare, Qt::Key_F, Qt::ShiftModifier); });
        std::printf("code_box_typed_key_%d_chars_in_%d_letter_paragraphs_bare_plain_text_edit: %.2f ms\n",
            length, paragraph, typed);
    }
    return 0;
}
