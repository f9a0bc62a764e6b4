/*
 * Encodes the generated map, outlines, frame description, cursor and icon and writes them into one
 * folder. Each goes through WriteFile, which throws on the first failure, so the files after it
 * are not written and those before it stay.
 */
#include "asset_files.h"

#include "cursor_and_icon.h"
#include "windows_formats.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace mapgen {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

void WriteAssets(const QString& folder, const MapPicture& map,
                 const std::vector<OutlinePicture>& outlines, const FitResult& fit) {
    // Creates missing parent folders too and accepts an existing one. Its result is not looked at:
    // if the folder cannot be made, the first WriteFile throws.
    QDir().mkpath(folder);
    WriteFile(folder + QStringLiteral("/map.bmp"), EncodeBmp24(map.image));
    for (const OutlinePicture& outline : outlines)
        WriteFile(folder + QStringLiteral("/outline_%1.bmp").arg(outline.id),
                  EncodeBmp24(outline.image));
    WriteFile(folder + QStringLiteral("/map_fit.txt"),
              QByteArray::fromStdString(DescribeFrame(fit.frame, fit.rmsTwips, fit.points)));
    WriteFile(folder + QStringLiteral("/scroll.cur"),
              EncodeCursor(ScrollCursor(), kCursorHotspotX, kCursorHotspotY));
    WriteFile(folder + QStringLiteral("/app.ico"), EncodeIcon(ProgramIcon()));
}

} // namespace mapgen
