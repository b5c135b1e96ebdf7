#include "ui/modelchooser.h"

#include "ui/interfacescale.h"

#include "board/imageboard.h"
#include "engine/engine.h"
#include "ui/texts.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace guscino::ui {

namespace {

// One model of the list; its thumbnail is drawn when the list first paints it and kept
// in the pixmap cache, so that a catalogue of many models costs only what is in view.
class ModelItem final : public QListWidgetItem {
public:
    ModelItem(const QString &program, QSize board)
        : m_program(program)
        , m_board(board)
    { }

    QVariant data(int role) const override
    {
        if (role != Qt::DecorationRole)
            return QListWidgetItem::data(role);
        const qreal ratio = listWidget() ? listWidget()->devicePixelRatioF() : qreal(1);
        const qreal factor = interfaceScale().factor();
        const QString key = QStringLiteral("guscino-modello:%1:%2:%3").arg(ratio).arg(factor).arg(m_program);
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            // Grown with the pages: the device pixels of the place the grown thumbnail takes.
            QImage thumbnail = modelThumbnail(modelPicture(m_program, m_board), ratio * factor);
            thumbnail.setDevicePixelRatio(ratio);
            pixmap = QPixmap::fromImage(thumbnail);
            QPixmapCache::insert(key, pixmap);
        }
        // The same picture when the entry is chosen: the style would tint a picture of
        // its own making, and the model is always model green on white.
        QIcon icon;
        icon.addPixmap(pixmap, QIcon::Normal);
        icon.addPixmap(pixmap, QIcon::Selected);
        return icon;
    }

private:
    QString m_program;
    QSize m_board;
};

} // namespace

QImage modelPicture(const QString &program, QSize board)
{
    ImageBoard upper(board.width(), board.height());
    drawProgram(upper, program, colours::modelGreen);
    return upper.image().copy();
}

QSize thumbnailSize(QSize board)
{
    return {(board.width() + thumbnailDivisor - 1) / thumbnailDivisor,
        (board.height() + thumbnailDivisor - 1) / thumbnailDivisor};
}

QImage modelThumbnail(const QImage &picture, qreal ratio)
{
    // Nearest neighbour, never smoothing: a blurred grid would look like a grey smudge.
    // Where the screen's density divides the shrinking, each thumbnail pixel is the board
    // pixel at a multiple of the step; the grid's lines and the model's, all at even
    // places of a board whose cells are 12 pixels, then keep their colours whole. The
    // thumbnail has exactly the device pixels of its place on the screen, so that nothing
    // scales it again on the way.
    const QSize logical = thumbnailSize(picture.size());
    const QSize size = (QSizeF(logical) * ratio).toSize().expandedTo(QSize(1, 1));
    const QImage board = picture.convertToFormat(QImage::Format_RGB32);
    const qreal exact = thumbnailDivisor / ratio;
    const auto step = static_cast<qint64>(std::lround(exact));
    const bool even = step >= 1 && std::abs(exact - static_cast<qreal>(step)) < 1e-9;
    const auto source = [even, step](int at, int to, int from) {
        const qint64 n = even ? at * step : qint64(at) * from / to;
        return static_cast<int>(std::min<qint64>(n, from - 1));
    };
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const auto *from
            = reinterpret_cast<const QRgb *>(board.constScanLine(source(y, size.height(), board.height())));
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = from[source(x, size.width(), board.width())];
    }
    out.setDevicePixelRatio(ratio);
    return out;
}

QString ModelChooser::spokenEntry(int number, int count, const QString &name, bool star)
{
    QString text
        = translated(QT_TRANSLATE_NOOP("Guscino", "modello %1 di %2, %3")).arg(number).arg(count).arg(name);
    if (star)
        //: Added to a model's spoken entry when the child has already copied it well.
        text += translated(QT_TRANSLATE_NOOP("Guscino", ", fatto"));
    return text;
}

ModelChooser::ModelChooser(QWidget *parent, const models::ModelCatalogue &catalogue, int shown,
    const models::Stars *stars, QSize board, const std::function<bool(int number)> &offered)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("modelChooser"));
    setWindowTitle(translated(QT_TRANSLATE_NOOP("Guscino", "Scegli il modello")));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    auto *layout = new QVBoxLayout(this);
    auto *heading
        = new QLabel(translated(QT_TRANSLATE_NOOP("Guscino", "Scegli il modello da copiare:")), this);
    layout->addWidget(heading);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("models"));
    //: Screen reader's name of the list of models.
    m_list->setAccessibleName(translated(QT_TRANSLATE_NOOP("Guscino", "modelli")));
    m_list->setViewMode(QListView::IconMode);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setWrapping(true);
    m_list->setUniformItemSizes(true);
    m_list->setWordWrap(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    const qreal factor = interfaceScale().factor();
    const QSize icon = (QSizeF(thumbnailSize(board)) * factor).toSize();
    m_list->setIconSize(icon);
    m_list->setSpacing(static_cast<int>(std::lround(6 * factor)));
    heading->setBuddy(m_list);

    const int count = catalogue.size();
    QFont marked = m_list->font();
    marked.setBold(true);
    int shownRow = -1;
    for (int number = 1; number <= count; ++number) {
        if (offered && !offered(number))
            continue;
        const models::CatalogueModel &model = catalogue.model(number);
        const bool star = stars != nullptr && stars->has(model.program);
        auto *item = new ModelItem(model.program, board);
        // ★ is the star a child earned; the model on the upper board is in bold.
        item->setText(QStringLiteral("%1. %2%3")
                .arg(number)
                .arg(modelName(model.name), star ? QStringLiteral(" ★") : QString()));
        item->setData(Qt::AccessibleTextRole, spokenEntry(number, count, modelName(model.name), star));
        item->setToolTip(modelName(model.name));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        item->setData(Qt::UserRole, number);
        if (number == shown) {
            item->setFont(marked);
            shownRow = m_list->count();
        }
        m_list->addItem(item);
    }
    layout->addWidget(m_list, 1);
    if (shownRow >= 0)
        m_list->setCurrentRow(shownRow);
    else if (m_list->count() > 0)
        m_list->setCurrentRow(0, QItemSelectionModel::Current);

    if (!catalogue.skipped().empty()) {
        auto *label = new QLabel(translated(QT_TRANSLATE_NOOP("Guscino", "File saltati, e perché:")), this);
        layout->addWidget(label);
        m_skipped = new QPlainTextEdit(this);
        m_skipped->setObjectName(QStringLiteral("skipped"));
        m_skipped->setAccessibleName(translated(QT_TRANSLATE_NOOP("Guscino", "file saltati")));
        m_skipped->setReadOnly(true);
        m_skipped->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        QStringList lines;
        for (const models::SkippedModelFile &file : catalogue.skipped())
            lines << file.text();
        m_skipped->setPlainText(lines.join(u'\n'));
        m_skipped->setMaximumHeight(fontMetrics().lineSpacing() * 6);
        label->setBuddy(m_skipped);
        layout->addWidget(m_skipped);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(translated(QT_TRANSLATE_NOOP("Guscino", "Chiudi")));
    // Return belongs to the list: it chooses the model that has the focus.
    for (QAbstractButton *b : buttons->buttons()) {
        if (auto *push = qobject_cast<QPushButton *>(b)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_list, &QListWidget::itemClicked, this,
        [this](QListWidgetItem *item) { choose(m_list->row(item)); });
    connect(m_list, &QListWidget::itemActivated, this,
        [this](QListWidgetItem *item) { choose(m_list->row(item)); });

    // Three thumbnails a row where the screen has room, never more than it has.
    QSize wanted(icon.width() * 3 + static_cast<int>(std::lround(120 * factor)),
        icon.height() * 3 + static_cast<int>(std::lround(200 * factor)));
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(wanted);
    m_list->setFocus();
}

void ModelChooser::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The model on the upper board in view, wherever it stands in a long catalogue.
    if (QListWidgetItem *current = m_list->currentItem())
        m_list->scrollToItem(current, QAbstractItemView::PositionAtCenter);
}

void ModelChooser::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter press the button that has the focus, as on the pages; on the list
    // they have chosen already.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto *button = qobject_cast<QAbstractButton *>(focusWidget())) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void ModelChooser::choose(int row)
{
    const QListWidgetItem *item = m_list->item(row);
    if (m_done || item == nullptr)
        return;
    m_done = true;
    Q_EMIT chosen(item->data(Qt::UserRole).toInt());
    accept();
}

} // namespace guscino::ui
