// The references of the start-up figures: a minimal Qt Widgets program, linked with Qt
// Widgets alone, showing an empty window ("empty") or one with a label and a button
// ("label_button") of the pages' size. It reports its peak memory at its first paint and
// ends, as the program does under startup_bench.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QWidget *window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                rusage usage {};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("painted %ld\n", usage.ru_maxrss);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    const bool labelButton = argc > 1 && std::string_view(argv[1]) == "label_button";
    QApplication app(argc, argv);
    QWidget window;
    window.resize(792, 553);
    if (labelButton) {
        auto *label = new QLabel(QStringLiteral("PER DISEGNARE"), &window);
        label->setGeometry(20, 20, 200, 20);
        auto *button = new QPushButton(QStringLiteral("VAI"), &window);
        button->setGeometry(20, 60, 80, 30);
    }
    FirstPaint watch(&window);
    window.show();
    return QApplication::exec();
}
