/*
 * Lists the names of the sounds and joins a name into its resource path, without checking that the
 * name is listed.
 */
#include "sounds/sounds.h"

namespace guscino::sounds {

QStringList names()
{
    return {QStringLiteral("passo"), QStringLiteral("salto"), QStringLiteral("sinistra"),
        QStringLiteral("destra"), QStringLiteral("cancella"), QStringLiteral("urto"),
        QStringLiteral("fanfara")};
}

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/suoni/") + name + QStringLiteral(".wav");
}

} // namespace guscino::sounds
