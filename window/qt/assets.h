#pragma once
// The pictures built into the program: the map, the outline pictures, the scroll cursor and
// the icon. Nothing is read from disk at run time.

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace win {

QImage LoadMapImage();
QImage LoadOutlineImage(int id); // ids 40..51
QCursor ScrollCursor();
QIcon AppIcon();

} // namespace win
