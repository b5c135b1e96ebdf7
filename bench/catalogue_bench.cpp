// The catalogue loaded as a chooser loads it each time it opens: the 25 built-in models
// alone, and with 100 teachers' model files in the user's folder (the longest built-in
// program in each, so that every file is read, checked and walked in full).

#include "models/modelcatalogue.h"
#include "tests/support/ownhome.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace guscino::models;

namespace {

double medianMs(const ModelFolders &folders, int expected)
{
    std::vector<double> samples;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer timer;
        timer.start();
        const ModelCatalogue catalogue = ModelCatalogue::load(folders);
        samples.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (catalogue.size() != expected) {
            std::fprintf(stderr, "catalogue of %d models, not %d\n", catalogue.size(), expected);
            std::exit(1);
        }
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    const guscino::test::OwnHome ownHome;
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    ModelFolders folders;
    folders.system = QStringList {dir.filePath(QStringLiteral("system"))};
    folders.user = dir.filePath(QStringLiteral("user"));
    std::printf("catalogue_load_25_builtin: %.3f ms\n", medianMs(folders, 25));

    (void)QDir().mkpath(folders.user);
    const QString program = ModelCatalogue::builtIn().model(25).program;
    for (int i = 0; i < 100; ++i) {
        QFile file(folders.user + QStringLiteral("/%1.modello").arg(i, 3, 10, QChar(u'0')));
        const QByteArray bytes = QStringLiteral("guscino-modello 1\nnome: Modello %1\ncodice: %2\n")
                                     .arg(i)
                                     .arg(program)
                                     .toUtf8();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    std::printf("catalogue_load_25_builtin_100_files: %.3f ms\n", medianMs(folders, 125));
    return 0;
}
