/*
 * Checks a program's commands against a level; the highest level hides nothing, so it needs no
 * walk.
 */
#include "models/level.h"

#include "engine/program.h"

namespace guscino::models {

bool fits(const QString &program, Level level)
{
    if (level >= highestLevel)
        return true;
    bool all = true;
    program::walk(program, [&all, level](Command command) { all = all && shows(level, command); });
    return all;
}

} // namespace guscino::models
