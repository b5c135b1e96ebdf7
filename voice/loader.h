#pragma once

#include "voice/ports.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace guscino::voice {

// The program's own plugin with the real voice and sounds, looked for in `folders` in
// turn and loaded at the first voice() or sounds(), never before: while the voice and the
// sounds are off, nothing of speech or audio is in the process. Once loaded it stays
// (unloading a library whose audio threads may still run is not worth the memory).
class PluginVoices {
public:
    explicit PluginVoices(QStringList folders);
    ~PluginVoices();
    PluginVoices(const PluginVoices &) = delete;
    PluginVoices &operator=(const PluginVoices &) = delete;

    // Made at the first call; null when the plugin is not found or does not load.
    Voice *voice();
    SoundPlayer *sounds();
    bool loaded() const { return m_plugin != nullptr; }
    // Why the plugin did not load, for a line on standard error; empty when it did.
    const QString &error() const { return m_error; }

    // The plugin's file name, as the build and the installation put it.
    static QString fileName();
    // Beside the program, then the installed library folder, then the one of an
    // installation moved elsewhere.
    static QStringList programFolders();

private:
    VoicePlugin *plugin();

    QStringList m_folders;
    bool m_tried = false;
    VoicePlugin *m_plugin = nullptr;
    QString m_error;
    std::unique_ptr<Voice> m_voice;
    std::unique_ptr<SoundPlayer> m_sounds;
};

} // namespace guscino::voice
