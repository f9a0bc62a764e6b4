#pragma once
// Compares freshly generated assets with the committed ones, so that the check can prove
// the committed assets come from the generator. Pictures may differ by a little (another
// CPU may round a few samples differently); the text and the cursor and icon files may not.

#include <QString>
#include <QStringList>

namespace mapgen {

// A pixel counts as different when a channel is off by more than this.
inline constexpr int kPixelTolerance = 2;
// At most this share of a picture's pixels may be different ...
inline constexpr double kMaxDifferentShare = 0.002;
// ... and the mean channel difference over the picture must stay below this.
inline constexpr double kMaxMeanDifference = 0.2;

// Problems found, one line each; empty when the folders match.
QStringList CompareAssetFolders(const QString& generated, const QString& committed);

} // namespace mapgen
