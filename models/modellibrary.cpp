/*
 * Builds the list of model folders from the environment, anew whenever the extra folder changes.
 */
#include "models/modellibrary.h"

namespace guscino::models {

ModelLibrary::ModelLibrary(const QString &extraFolder)
    : m_folders(ModelFolders::fromEnvironment(extraFolder))
{ }

void ModelLibrary::setExtraFolder(const QString &extraFolder)
{
    *this = ModelLibrary(extraFolder);
}

} // namespace guscino::models
