// Run by the build: writes each symbol given after the output folder into that folder, under its
// own file name, with its strokes outlined (SymbolDrawing::outlinedSvg), so the programs only ever
// fill the symbols they draw.
//
// usage: tarnwick-outline-symbols OUTPUT_FOLDER SYMBOL.svg...
#include "widgets/SymbolDrawing.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include <cstdio>
#include <variant>

namespace {

int fail(const QString& why)
{
    std::fprintf(stderr, "tarnwick-outline-symbols: %s\n", qPrintable(why));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return fail(QStringLiteral("usage: tarnwick-outline-symbols OUTPUT_FOLDER SYMBOL.svg..."));
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("%1: cannot create the folder").arg(output.path()));
    for (int i = 2; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        const auto drawing = SymbolDrawing::load(source);
        if (const auto* error = std::get_if<QString>(&drawing))
            return fail(*error);
        const QByteArray outlined = std::get<SymbolDrawing>(drawing).outlinedSvg();
        QSaveFile file(output.filePath(QFileInfo(source).fileName()));
        if (!file.open(QIODevice::WriteOnly) || file.write(outlined) != outlined.size() || !file.commit())
            return fail(QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
    }
    return 0;
}
