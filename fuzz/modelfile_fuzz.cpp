// Feeds arbitrary bytes to the model file reader and checks what must hold: no crash and
// no undefined behaviour; a refused file comes with its reason and nothing else; an
// accepted one keeps every rule (version, name, letters, the commands it stands for),
// reads back the same once written again, and the model page's engine draws every line
// of it, whole, on a board of the upper board's size.

#include "engine/engine.h"
#include "engine/program.h"
#include "fuzz/fuzzing.h"
#include "models/modelfile.h"
#include "tests/support/pages.h"

#include <cstdint>

using namespace guscino;
using namespace guscino::models;
using guscino::fuzzing::require;

namespace {

void checkDrawn(const QString &program)
{
    test::PageControls controls(PageKind::Models);
    Engine engine(PageKind::Models, controls.engineLinks());
    engine.load();
    require(engine.preparalavagna(ResetVariant::ModelResize) == ResetResult::Done, "the board reset");
    engine.drawModel(program);
    // The test's own turtle, walking the commands the program stands for: the middle of
    // each line must be model green.
    int x = 12, y = 12, dx = 12, dy = 0;
    for (program::Cursor commands(program); commands.next();) {
        const QChar c = letterOf(commands.command());
        if (c == u'+') {
            const int t = dx;
            dx = dy;
            dy = -t;
        } else if (c == u'-') {
            const int t = dx;
            dx = -dy;
            dy = t;
        } else {
            if (c == u'F')
                require(test::pixel(controls.upper, x + dx / 2, y + dy / 2) == colours::modelGreen,
                    "every line drawn");
            x += dx;
            y += dy;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzing::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ModelReading reading = decodeModelFile(bytes);
    if (!reading) {
        require(reading.reason().problem != ModelProblem::None, "a refusal says what is wrong");
        require(!reasonText(reading.reason()).isEmpty(), "a reason for every refusal");
        return 0;
    }
    const ModelFile &file = *reading;
    require(size <= std::size_t(modelFileLimit), "within the size limit");
    require(file.version >= 1 && file.version <= modelFileVersion, "a version this program reads");
    require(file.version >= versionForProgram(file.program), "repetition only from version 2");
    require(file.name.toUcs4().size() <= modelNameLimit, "a short name");
    require(program::commandCount(file.program) <= std::uint64_t(modelProgramLimit), "a short program");
    require(checkModelProgram(file.program, file.version).problem == ModelProblem::None, "a good program");
    const ModelReading again = decodeModelFile(encodeModelFile(file));
    require(again.has_value() && *again == file, "written and read back the same");
    checkDrawn(file.program);
    return 0;
}
