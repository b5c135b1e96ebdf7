#include "ui/modelchooser.h"

#include "board/imageboard.h"
#include "engine/engine.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace guscino::ui {

namespace {

// The controls a thumbnail's engine acts on: nobody looks at them.
struct NoMarkers final : Markers {
    void move(int, std::int16_t, std::int16_t) override { }
    void setVisible(int, bool) override { }
};
struct NoIndicators final : Indicators {
    void setAntiVisible(bool) override { }
    void setOrarioVisible(bool) override { }
};
struct TextSelector final : Selector {
    QString text() const override { return current; }
    void setText(const QString &text) override { current = text; }
    QString current;
};
struct NoCode final : CodeBox {
    QString text() const override { return {}; }
    void setText(const QString &) override { }
    void append(QChar) override { }
};
struct NoMessages final : MessageBox {
    void show(const QString &, std::function<void()>) override { }
};

// The thumbnail shrinks the board to this part of it on the screen; on a screen of twice
// the density every pixel of the board stays.
constexpr int thumbnailDivisor = 2;

// One model of the list; its thumbnail is drawn when the list first paints it and kept
// in the pixmap cache, so that a catalogue of many models costs only what is in view.
class ModelItem final : public QListWidgetItem {
public:
    ModelItem(const QString &program, QSize board, QSize icon)
        : m_program(program)
        , m_board(board)
        , m_icon(icon)
    { }

    QVariant data(int role) const override
    {
        if (role != Qt::DecorationRole)
            return QListWidgetItem::data(role);
        const qreal ratio = listWidget() ? listWidget()->devicePixelRatioF() : qreal(1);
        const QString key = QStringLiteral("guscino-modello:%1:%2").arg(ratio).arg(m_program);
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            const QImage picture = modelPicture(m_program, m_board);
            pixmap = QPixmap::fromImage(picture.scaled(
                (QSizeF(m_icon) * ratio).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            pixmap.setDevicePixelRatio(ratio);
            QPixmapCache::insert(key, pixmap);
        }
        return pixmap;
    }

private:
    QString m_program;
    QSize m_board, m_icon;
};

} // namespace

QImage modelPicture(const QString &program, QSize board)
{
    ImageBoard lower(board.width(), board.height());
    ImageBoard upper(board.width(), board.height());
    NoMarkers markers;
    NoIndicators indicators;
    TextSelector selector;
    NoCode code;
    NoMessages messages;
    Engine engine(PageKind::Models, PageLinks {lower, &upper, markers, indicators, selector, code, messages});
    engine.load();
    engine.drawModel(program);
    return upper.image().copy();
}

QString ModelChooser::spokenEntry(int number, int count, const QString &name, bool star)
{
    QString text = QStringLiteral("modello %1 di %2, %3").arg(number).arg(count).arg(name);
    if (star)
        text += QStringLiteral(", fatto");
    return text;
}

ModelChooser::ModelChooser(QWidget *parent, const models::ModelCatalogue &catalogue, int shown,
    const models::Stars *stars, QSize board)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("modelChooser"));
    setWindowTitle(QStringLiteral("Scegli il modello"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("Scegli il modello da copiare:"), this);
    layout->addWidget(heading);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("models"));
    m_list->setAccessibleName(QStringLiteral("modelli"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setWrapping(true);
    m_list->setUniformItemSizes(true);
    m_list->setWordWrap(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    const QSize icon(board.width() / thumbnailDivisor, board.height() / thumbnailDivisor);
    m_list->setIconSize(icon);
    m_list->setSpacing(6);
    heading->setBuddy(m_list);

    const int count = catalogue.size();
    QFont marked = m_list->font();
    marked.setBold(true);
    for (int number = 1; number <= count; ++number) {
        const models::CatalogueModel &model = catalogue.model(number);
        const bool star = stars != nullptr && stars->has(model.program);
        auto *item = new ModelItem(model.program, board, icon);
        // ★ is the star a child earned; the model on the upper board is in bold.
        item->setText(
            QStringLiteral("%1. %2%3").arg(number).arg(model.name, star ? QStringLiteral(" ★") : QString()));
        item->setData(Qt::AccessibleTextRole, spokenEntry(number, count, model.name, star));
        item->setToolTip(model.name);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (number == shown)
            item->setFont(marked);
        m_list->addItem(item);
    }
    layout->addWidget(m_list, 1);
    if (shown >= 1 && shown <= count)
        m_list->setCurrentRow(shown - 1);
    else if (count > 0)
        m_list->setCurrentRow(0, QItemSelectionModel::Current);

    if (!catalogue.skipped().empty()) {
        auto *label = new QLabel(QStringLiteral("File saltati, e perché:"), this);
        layout->addWidget(label);
        m_skipped = new QPlainTextEdit(this);
        m_skipped->setObjectName(QStringLiteral("skipped"));
        m_skipped->setAccessibleName(QStringLiteral("file saltati"));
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
    QSize wanted(icon.width() * 3 + 120, icon.height() * 3 + 200);
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(wanted);
    m_list->setFocus();
}

void ModelChooser::choose(int row)
{
    if (m_done || row < 0)
        return;
    m_done = true;
    Q_EMIT chosen(row + 1);
    accept();
}

} // namespace guscino::ui
