/*
 * Builds a read-only table of empty cells once, then rewrites the cells' text from the stars
 * files. Row and column numbers tie everything together: a row indexes the names and the star
 * sets, a column the programs and the model names, all copied in the constructor, so the table
 * keeps its shape for the window's life. Showing the window reads the files and starts the timer,
 * hiding it stops the timer, and a change of language writes headers and cells again.
 */
#include "ui/classwindow.h"

#include "models/classlist.h"
#include "pictures/pictures.h"
#include "ui/texts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace guscino::ui {

namespace {

const QString star = QStringLiteral("\u2605");

} // namespace

ClassWindow::ClassWindow(QWidget *parent, const QStringList &names, const QString &classFolder,
    const models::ModelCatalogue &catalogue)
    : QWidget(parent, Qt::Window)
    , m_names(names)
    , m_folder(classFolder)
{
    setObjectName(QStringLiteral("laClasse"));
    // Closing destroys the window, its table and its timer, so a pointer to it must not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    showText(this, TextRole::WindowTitle, QT_TRANSLATE_NOOP("Guscino", "La classe"));
    setWindowIcon(pictures::windowIcon());
    for (const models::CatalogueModel &model : catalogue.models()) {
        m_programs << model.program;
        m_modelNames << model.name;
    }
    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(this);
    note->setObjectName(QStringLiteral("spiegazione"));
    //: Above the class window's table: what a star in it means.
    showText(note, TextRole::Text,
        QT_TRANSLATE_NOOP(
            "Guscino", "Una stella: il modello copiato senza HELP. In alto il numero del modello."));
    note->setWordWrap(true);
    layout->addWidget(note);
    m_table = new QTableWidget(static_cast<int>(m_names.size()), static_cast<int>(m_programs.size()), this);
    m_table->setObjectName(QStringLiteral("tabellaClasse"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setDefaultSectionSize(30);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    showText(m_table, TextRole::AccessibleName, QT_TRANSLATE_NOOP("Guscino", "le stelle della classe"));
    // Each cell gets its item here, once; refresh() writes through item() without a null check and
    // relies on this.
    for (int row = 0; row < m_table->rowCount(); ++row) {
        for (int column = 0; column < m_table->columnCount(); ++column) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setForeground(QColor(0xC0, 0x90, 0x00));
            m_table->setItem(row, column, item);
        }
    }
    m_table->setVerticalHeaderLabels(m_names);
    layout->addWidget(m_table);
    showHeaders();
    // As large as the table, within the screen's free area and a frame's worth less: a
    // netbook's 600 lines hold no 60 rows, the table scrolls instead.
    QSize size(std::min(1000, 160 + 30 * static_cast<int>(m_programs.size())),
        std::min(700, 90 + 30 * static_cast<int>(m_names.size())));
    // With 25 children and 20 models the size is 760 × 700 (840 capped). A free area of 1024 × 600
    // leaves 1016 × 568, so the window moves to the corner and becomes 760 × 568. Without a screen
    // the capped size stands.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        const QSize room = free.size() - QSize(8, 32);
        if (size.width() > room.width() || size.height() > room.height())
            move(free.topLeft()); // a window as large as the screen starts at its corner
        size = size.boundedTo(room);
    }
    resize(size);
    m_refresh.setInterval(refreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &ClassWindow::refresh);
}

void ClassWindow::showHeaders()
{
    for (int column = 0; column < m_table->columnCount(); ++column) {
        // The table owns the header item and deletes the one it replaces, so this can run again at
        // a change of language.
        auto *header = new QTableWidgetItem(QString::number(column + 1));
        header->setToolTip(modelName(m_modelNames[column]));
        m_table->setHorizontalHeaderItem(column, header);
    }
}

void ClassWindow::refresh()
{
    const std::vector<std::set<QString>> stars = models::classStars(m_folder, m_names);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const std::set<QString> &own = stars[static_cast<std::size_t>(row)];
        for (int column = 0; column < m_table->columnCount(); ++column) {
            // Matched by the model's program, not its name or number: models with the same program
            // show the same star.
            const bool has = own.count(m_programs[column]) > 0;
            QTableWidgetItem *item = m_table->item(row, column);
            item->setText(has ? star : QString());
            //: What a screen reader says of a cell of the class window: a child and a model.
            item->setData(Qt::AccessibleTextRole,
                has ? translated(QT_TRANSLATE_NOOP("Guscino", "%1, modello %2, fatto"))
                          .arg(m_names[row])
                          .arg(column + 1)
                    : translated(QT_TRANSLATE_NOOP("Guscino", "%1, modello %2"))
                          .arg(m_names[row])
                          .arg(column + 1));
        }
    }
}

void ClassWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The headers' tooltips and the cells' spoken texts are set without showText(), so they
        // are made again separately.
        retranslate(this);
        showHeaders();
        refresh();
    }
    QWidget::changeEvent(event);
}

void ClassWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The timer first fires only after refreshMs, so the cells are filled here at once.
    refresh();
    m_refresh.start();
}

void ClassWindow::hideEvent(QHideEvent *event)
{
    m_refresh.stop();
    QWidget::hideEvent(event);
}

} // namespace guscino::ui
