#pragma once

#include "models/modelcatalogue.h"

#include <QString>

namespace guscino::models {

// Where the program finds its models, apart from the pages that show them: the folders,
// taken from the environment once, and a fresh reading of them each time a page is to be
// handed its catalogue (at start, when the chooser opens, after a model is saved), so that
// a file copied in during a lesson appears. The pages read no file themselves.
class ModelLibrary {
public:
    // The folders below $XDG_DATA_DIRS and $XDG_DATA_HOME as the environment has them now,
    // and `extraFolder` after them (empty or relative: none).
    explicit ModelLibrary(const QString &extraFolder = {});

    // The folder read after the usual ones, from the settings; empty or relative: none.
    void setExtraFolder(const QString &extraFolder);
    const ModelFolders &folders() const { return m_folders; }
    // The built-in models, then every good file of the folders as they stand now.
    ModelCatalogue read() const { return ModelCatalogue::load(m_folders); }

private:
    ModelFolders m_folders;
};

} // namespace guscino::models
