/*
 * Both voice() and sounds() go through plugin(), which searches the folders once and keeps the
 * outcome, found or not, so a failed search is not repeated. The first instance that casts to
 * VoicePlugin wins. What it makes is kept here, and callers get plain pointers they do not own.
 */
#include "voice/loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace guscino::voice {

PluginVoices::PluginVoices(QStringList folders)
    : m_folders(std::move(folders))
{ }

PluginVoices::~PluginVoices() = default;

QString PluginVoices::fileName()
{
    return QStringLiteral(GUSCINO_VOICE_PLUGIN_FILE);
}

QStringList PluginVoices::programFolders()
{
    // Beside the program in the build; where the package puts it; and where an installation
    // under another prefix (cmake --install --prefix) put it beside the program's bin/.
    const QString program = QCoreApplication::applicationDirPath();
    return {program, QStringLiteral(GUSCINO_VOICE_PLUGIN_DIR),
        QDir(program).filePath(QStringLiteral("../" GUSCINO_VOICE_PLUGIN_LIBDIR "/guscino"))};
}

VoicePlugin *PluginVoices::plugin()
{
    if (m_tried)
        return m_plugin;
    m_tried = true;
    // Stands only when no folder holds the file; otherwise a candidate that fails overwrites it,
    // and the last failure is the one told.
    m_error = QStringLiteral("%1 non trovato").arg(fileName());
    for (const QString &folder : std::as_const(m_folders)) {
        const QString path = QDir(folder).filePath(fileName());
        if (!QFileInfo(path).isFile())
            continue;
        QPluginLoader loader(path);
        // QPluginLoader's destructor does not unload the library, so the instance outlives this
        // local loader.
        QObject *instance = loader.instance();
        if (instance == nullptr) {
            m_error = loader.errorString();
            continue;
        }
        m_plugin = qobject_cast<VoicePlugin *>(instance);
        if (m_plugin != nullptr) {
            m_error.clear();
            break;
        }
        m_error = QStringLiteral("%1 non è il plugin della voce").arg(path);
    }
    return m_plugin;
}

Voice *PluginVoices::voice()
{
    // plugin() must run before m_plugin is read, as it fills it.
    if (!m_voice && plugin() != nullptr)
        m_voice = m_plugin->makeVoice();
    return m_voice.get();
}

SoundPlayer *PluginVoices::sounds()
{
    if (!m_sounds && plugin() != nullptr)
        m_sounds = m_plugin->makeSoundPlayer();
    return m_sounds.get();
}

} // namespace guscino::voice
