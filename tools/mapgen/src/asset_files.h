#pragma once
// Writes every asset into a folder: the map, the outline pictures, the frame file, the
// cursor and the icon.

#include "map_picture.h"
#include "outline_pictures.h"
#include "projection_fit.h"

#include <QString>

namespace mapgen {

void WriteAssets(const QString& folder, const MapPicture& map,
                 const std::vector<OutlinePicture>& outlines, const FitResult& fit);

} // namespace mapgen
