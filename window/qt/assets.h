#pragma once
// The pictures built into the program: the map, the outline pictures, the scroll cursor and
// the icon. Nothing is read from disk at run time.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace win {

// Null when the picture is missing or damaged; FirstPictureError() says which and why.
QImage LoadMapImage();
QImage LoadOutlineImage(int id); // ids 40..51
// Without their image plugin (see CursorAndIconReadable) the cursor is the platform's own
// double arrow and the icon is null.
QCursor ScrollCursor();
QIcon AppIcon();

// Whether Qt can read the scroll cursor's and the icon's formats at all: their image plugin
// (qico) is a file of its own that a system may lack, and then the pictures are not damaged
// but unreadable, so the program starts without them.
bool CursorAndIconReadable();

// The first built-in picture that is missing or cannot be read, as "<file name> is missing
// from the program" or "<file name> is damaged: <why>"; empty when all are sound. The
// bitmaps' headers are checked against their sizes but their pixels are not decoded, so this
// is cheap enough for every start. The cursor and the icon are decoded only where
// CursorAndIconReadable().
QString FirstPictureError();

} // namespace win
