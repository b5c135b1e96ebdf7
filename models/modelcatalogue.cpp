/*
 * Builds the numbered list of models: the built-in ones first, then those found in the system,
 * user and extra folders. load() ranks the folders, picks for each file name the folder it is read
 * from, then reads the files in folder order. Files it cannot take go to the skipped list with
 * their reason, so one bad file does not stop the rest.
 */
#include "models/modelcatalogue.h"

#include "files/xdg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <unordered_map>

namespace guscino::models {

namespace {

QString modelsFolder(const QString &base)
{
    return files::programFolder(base) + QStringLiteral("/modelli");
}

CatalogueModel modelFrom(const ModelFile &file, ModelOrigin origin, const QString &path)
{
    return {file.name.isEmpty() ? nameFromFileName(path) : file.name, file.program, origin, path};
}

// The built-in models, read once: they are part of the program and never change.
const std::vector<CatalogueModel> &builtInModels()
{
    static const std::vector<CatalogueModel> models = [] {
        std::vector<CatalogueModel> result;
        for (int number = 1; number <= builtInModelCount; ++number) {
            const QString path = QStringLiteral(":/modelli/%1.modello").arg(number, 2, 10, QChar(u'0'));
            QFile file(path);
            const bool opened = file.open(QIODevice::ReadOnly);
            Q_ASSERT(opened);
            // Reading one byte past the limit lets the decoder see that a file is too large, where
            // a read of just the limit would hand it a cut one.
            const ModelReading reading
                = decodeModelFile(opened ? file.read(modelFileLimit + 1) : QByteArray());
            Q_ASSERT(reading.has_value());
            // Without asserts, an unreadable model still takes up its place as an empty one, so
            // the numbers after it do not shift.
            result.push_back(modelFrom(reading.value_or(ModelFile {}), ModelOrigin::BuiltIn, path));
        }
        return result;
    }();
    return models;
}

struct Folder {
    QString path;
    ModelOrigin origin;
    int importance; // lower is more important
    QStringList names; // in file-name order
};

QStringList modelFileNames(const QString &folder)
{
    // System: a FIFO or a dangling link of that name is listed, so that it shows as skipped.
    QStringList names = QDir(folder).entryList(
        {QStringLiteral("*.modello")}, QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Compares character codes, not the locale's order, so the models get the same numbers under
    // every language setting.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

QString SkippedModelFile::text() const
{
    // Both values go into one arg() call, so a "%2" within a file name is not taken for a
    // placeholder.
    return QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), reasonText(refusal));
}

ModelFolders ModelFolders::fromEnvironment(const QString &extra)
{
    ModelFolders folders;
    for (const QString &base : files::dataDirs())
        folders.system.append(modelsFolder(base));
    folders.user = modelsFolder(files::dataHome());
    // A relative path would depend on the working directory; it becomes empty, which load() passes
    // over.
    folders.extra = QDir::isAbsolutePath(extra) ? QDir::cleanPath(extra) : QString();
    return folders;
}

ModelCatalogue ModelCatalogue::builtIn()
{
    ModelCatalogue catalogue;
    catalogue.m_models = builtInModels();
    return catalogue;
}

ModelCatalogue ModelCatalogue::load(const ModelFolders &folders)
{
    ModelCatalogue catalogue = builtIn();

    // In reading order, each with its rank; a folder named twice counts once, where it
    // is most important.
    std::vector<Folder> order;
    const auto add = [&order](const QString &path, ModelOrigin origin, int importance) {
        if (path.isEmpty())
            return;
        const QString clean = QDir::cleanPath(path);
        for (Folder &seen : order) {
            if (seen.path == clean) {
                // Only rank and origin change; the folder keeps its place in the reading order. If
                // the user's folder is also the first system one, it is still read first, but with
                // rank 0 and as the user's.
                if (importance < seen.importance) {
                    seen.importance = importance;
                    seen.origin = origin;
                }
                return;
            }
        }
        order.push_back({clean, origin, importance, {}});
    };
    // With two system folders the ranks are 1 and 2, the user's folder has 0 and the extra one 3,
    // so the extra folder never replaces a file of the same name.
    for (qsizetype i = 0; i < folders.system.size(); ++i)
        add(folders.system.at(i), ModelOrigin::System, static_cast<int>(i) + 1);
    add(folders.user, ModelOrigin::User, 0);
    add(folders.extra, ModelOrigin::Extra, static_cast<int>(folders.system.size()) + 1);

    // Which folder each name is read from: the most important that has it.
    std::unordered_map<QString, const Folder *> winner;
    // `winner` keeps pointers into `order`, so no folder may be added from here on.
    for (Folder &folder : order) {
        folder.names = modelFileNames(folder.path);
        for (const QString &name : std::as_const(folder.names)) {
            auto [at, inserted] = winner.try_emplace(name, &folder);
            if (!inserted && folder.importance < at->second->importance)
                at->second = &folder;
        }
    }

    for (const Folder &folder : order) {
        for (const QString &name : folder.names) {
            const auto at = winner.find(name);
            if (at == winner.end())
                continue; // already taken, where the name first stood
            const Folder &from = *at->second;
            // Erasing the name makes later folders pass it over. With "a.modello" in a system
            // folder and in the user's, the user's file is read at the system file's place. If
            // that file is refused, the system one is not tried instead.
            winner.erase(at);
            const QString path = from.path + u'/' + name;
            // The built-in models count towards the limit; past it the remaining files are listed
            // as skipped without being opened.
            if (catalogue.size() >= catalogueLimit) {
                catalogue.m_skipped.push_back({path, {ModelProblem::TooMany, 0, {}}});
                continue;
            }
            const ModelReading reading = readModelFile(path);
            if (reading)
                catalogue.m_models.push_back(modelFrom(*reading, from.origin, path));
            else
                catalogue.m_skipped.push_back({path, reading.reason()});
        }
    }
    return catalogue;
}

const CatalogueModel &ModelCatalogue::model(int number) const
{
    Q_ASSERT(number >= 1 && number <= size());
    return m_models.at(static_cast<std::size_t>(number - 1));
}

std::optional<int> ModelCatalogue::numberOf(QStringView program) const
{
    // The texts must match exactly, blanks included; of two models with the same program the lower
    // number is given.
    for (std::size_t i = 0; i < m_models.size(); ++i) {
        if (m_models[i].program == program)
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

int ModelCatalogue::next(int number) const
{
    // The last number, and one outside the catalogue such as 0, lead back to 1.
    return number >= 1 && number < size() ? number + 1 : 1;
}

} // namespace guscino::models
