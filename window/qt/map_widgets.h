#pragma once
// The widgets of the map area: the map, the items over it and the hover strips.

#include <QCursor>
#include <QWidget>

namespace win {

class MapPictures;

// The map picture, drawn from the once-scaled map.
class MapImageWidget final : public QWidget {
public:
    MapImageWidget(MapPictures& pictures, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MapPictures& pictures_;
};

// An item over the map: a transparent hit area that takes the mouse over its whole rectangle
// and shows a thin border on request, or an outline picture drawn from the map.
class MapItemWidget final : public QWidget {
    Q_OBJECT
public:
    MapItemWidget(int id, bool isOutline, MapPictures& pictures, const QWidget& map,
                  QWidget* parent);

    void SetBorder(bool on);
    void SetEnabledForMouse(bool enabled);

signals:
    void clicked(int id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int id_;
    bool isOutline_;
    bool border_ = false;
    MapPictures& pictures_;
    const QWidget& map_;
};

// A transparent strip that takes every mouse move over it, with the scroll cursor. The window
// tells its moves (see PointerMoves).
class HoverStrip final : public QWidget {
public:
    // `pointer`: the scroll cursor, read once for both strips.
    HoverStrip(const QCursor& pointer, QWidget* parent);
};

} // namespace win
