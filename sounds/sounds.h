#pragma once

#include <QString>
#include <QStringList>

namespace guscino::sounds {

// The program's sounds, made at build time by make_sounds and held in this library as
// Qt resources: each at ":/suoni/<name>.wav", 16-bit mono PCM at 22,050 Hz. A command's
// sound lasts 60 to 150 ms, the fanfare at most 1.5 s.
//   passo     F: a step              salto     f: a lighter hop
//   sinistra  +: a rising tone       destra    -: a falling tone
//   cancella  C: a rub               urto      stopped at a board's edge
//   fanfara   with "Bravo!"
QStringList names();

// ":/suoni/<name>.wav"; the resource exists for each of names().
QString resourcePath(const QString &name);

} // namespace guscino::sounds
