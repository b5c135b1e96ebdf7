#pragma once

#include "models/modelfile.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace guscino::models {

// The models CLICCA QUI goes through, as data: the 25 built-in ones from the program's
// resources, then the teachers' model files found in the folders below. Loading reads
// the folders afresh each time, so a file copied in during a lesson appears at the next
// load; a file that breaks a rule is left out and listed with its reason, never shown as
// a message.

inline constexpr int builtInModelCount = 25;
// The most models a catalogue holds; files beyond are listed as skipped. It keeps the
// numbers, and a chooser's thumbnails, within bounds whatever a folder holds.
inline constexpr int catalogueLimit = 1000;

enum class ModelOrigin {
    BuiltIn,
    System, // guscino/modelli under a folder of $XDG_DATA_DIRS
    User, // guscino/modelli under $XDG_DATA_HOME
    Extra, // the folder the caller names (a lab's shared folder)
};

struct CatalogueModel {
    QString name; // the file's `nome`, or else its file name
    QString program; // the model's `codice`: F, f, + and - only
    ModelOrigin origin = ModelOrigin::BuiltIn;
    QString path; // the file it came from; a resource path for the built-in ones
    friend bool operator==(const CatalogueModel &, const CatalogueModel &) = default;
};

struct SkippedModelFile {
    QString path;
    ModelRefusal refusal;
    // What the chooser lists: "casetta.modello: la prima riga non è «guscino-modello 1»".
    QString text() const;
};

// Where the teachers' models are looked for. Files are read in this order: the system
// folders as listed, then the user's, then the extra one, each in file-name order
// (Unicode code points: "01-…" before "02-…", "B" before "a"). A file of the same name
// in a more important folder takes the place of the other, which is not read: the
// user's folder is the most important, then the system folders in the order listed,
// then the extra folder. Only names ending in ".modello" count; hidden files are passed
// over.
struct ModelFolders {
    QStringList system; // most important first
    QString user;
    QString extra; // empty: none

    // guscino/modelli below $XDG_DATA_DIRS and $XDG_DATA_HOME as the environment has them
    // now, and `extra` as given; a relative or empty `extra` counts as none.
    static ModelFolders fromEnvironment(const QString &extra = {});
};

class ModelCatalogue {
public:
    // The 25 built-in models alone: the catalogue when no folder has a model file.
    static ModelCatalogue builtIn();
    // The built-in models, then every good file of the folders. Missing folders count as
    // empty.
    static ModelCatalogue load(const ModelFolders &folders);

    int size() const { return static_cast<int>(m_models.size()); }
    // Model `number`, 1 to size().
    const CatalogueModel &model(int number) const;
    const std::vector<CatalogueModel> &models() const { return m_models; }
    const std::vector<SkippedModelFile> &skipped() const { return m_skipped; }

    // The number of the first model with exactly this program, if any: how a saved
    // drawing or a star finds its model again in a changed catalogue.
    std::optional<int> numberOf(QStringView program) const;
    // The model CLICCA QUI shows after model `number` (0 before the first): the next
    // one, and model 1 again after the last.
    int next(int number) const;

private:
    std::vector<CatalogueModel> m_models;
    std::vector<SkippedModelFile> m_skipped;
};

} // namespace guscino::models
