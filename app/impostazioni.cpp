// guscino-impostazioni: what the settings files of this computer and this user give, for
// the administrator who checks a lab's files. The program itself shows no standard error
// when started from the menu; this one reads the same files in the same order, with the
// same reader and the same table of keys, and says what comes from where and what was
// ignored, in the language the program would show.

#include "settings/settings.h"
#include "ui/language.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace guscino;

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("Guscino", text);
}

void out(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

QString where(const settings::Origin &origin)
{
    return origin.file.isEmpty() ? translated(QT_TRANSLATE_NOOP("Guscino", "predefinito"))
                                 : QStringLiteral("%1:%2").arg(origin.file).arg(origin.line);
}

QString help()
{
    return translated(QT_TRANSLATE_NOOP("Guscino",
        "Uso: guscino-impostazioni [--aiuto]\n"
        "\n"
        "Legge i file delle impostazioni di Guscino come li legge il programma all'avvio, e dice\n"
        "per ogni chiave il valore che vale e da quale file e riga viene (o «predefinito»), le\n"
        "chiavi bloccate e ogni riga ignorata con il perché.\n"
        "Esce con 0 se nessuna riga è stata ignorata, con 1 altrimenti (una riga dell'utente per\n"
        "una chiave bloccata non conta).\n"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QList<settings::File> files = settings::filesToRead();
    const settings::Reading reading = settings::readAll(files);
    ui::showStartLanguage(reading.settings.lingua);

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments == QStringList {QStringLiteral("--aiuto")}
        || arguments == QStringList {QStringLiteral("--help")}) {
        out(help());
        return 0;
    }
    if (!arguments.isEmpty()) {
        std::fputs(qPrintable(translated(
                       QT_TRANSLATE_NOOP("Guscino", "guscino-impostazioni: opzione sconosciuta: %1\n"))
                           .arg(arguments.front())),
            stderr);
        std::fputs(qPrintable(help()), stderr);
        return 2;
    }

    out(translated(QT_TRANSLATE_NOOP("Guscino", "File letti, ognuno sopra quelli prima:")) + u'\n');
    for (const settings::File &file : files)
        out(QStringLiteral("  %1\n").arg(file.path));

    out(u'\n' + translated(QT_TRANSLATE_NOOP("Guscino", "Valori:")) + u'\n');
    const auto keys = settings::keys();
    for (std::size_t row = 0; row < keys.size(); ++row) {
        const settings::Key &key = keys[row];
        if (key.systemOnly)
            continue; // the locks have their own list below
        out(QStringLiteral("  %1=%2  (%3)\n")
                .arg(QString::fromLatin1(key.name), key.format(reading.settings),
                    where(reading.origins[qsizetype(row)])));
    }

    out(u'\n' + translated(QT_TRANSLATE_NOOP("Guscino", "Chiavi bloccate:")) + u'\n');
    const QStringList &locked = reading.settings.bloccate;
    if (locked.isEmpty())
        out(QStringLiteral("  (%1)\n").arg(translated(QT_TRANSLATE_NOOP("Guscino", "nessuna"))));
    for (qsizetype i = 0; i < locked.size(); ++i)
        out(QStringLiteral("  %1  (%2)\n").arg(locked[i], where(reading.locks[i])));

    out(u'\n' + translated(QT_TRANSLATE_NOOP("Guscino", "Righe ignorate:")) + u'\n');
    if (reading.ignored.isEmpty())
        out(QStringLiteral("  (%1)\n").arg(translated(QT_TRANSLATE_NOOP("Guscino", "nessuna"))));
    bool mistakes = false;
    for (const settings::Ignored &ignored : reading.ignored) {
        const QString place
            = ignored.line > 0 ? QStringLiteral("%1:%2").arg(ignored.file).arg(ignored.line) : ignored.file;
        //: Marks a user's line that sets a key the administrator locked: no mistake.
        const QString mark = ignored.locked
            ? QStringLiteral("  [%1]").arg(translated(QT_TRANSLATE_NOOP("Guscino", "bloccata")))
            : QString();
        out(QStringLiteral("  %1: %2%3\n").arg(place, ignored.reason(), mark));
        mistakes = mistakes || !ignored.locked;
    }
    std::fflush(stdout);
    return mistakes ? 1 : 0;
}
