#pragma once
// The lettering of the map: oceans, other seas, bays and straits, cities, peaks and volcanoes
// with their heights, and depth figures. None of it names an object of the quiz; the tests
// check that against the quiz's names.

#include "tables/geo_point.h"

#include <string_view>
#include <vector>

namespace mapdata {

enum class LabelKind {
    Ocean,   // large spaced capitals
    Sea,     // seas, bays and straits, italic
    Land,    // peninsulas and island groups that the quiz does not ask
    City,    // a dot and the name
    Capital, // a ringed dot and the name
    Peak,    // a triangle, the name (if any) and the height
    Volcano, // a triangle, the name (if any) and the height
    Depth,   // a depth figure in the sea
};

// Where a city's or peak's text stands against its mark.
enum class Side { Right, Left, Above, Below, Centre };

struct MapLabel {
    std::string_view text; // UTF-8; "\n" breaks lines
    GeoPoint at;           // the place, or the middle of the text for water and land names
    LabelKind kind;
    Side side = Side::Centre;
    double angle = 0; // degrees, clockwise, for names that follow a coast or a strait
};

const std::vector<MapLabel>& MapLabels();

} // namespace mapdata
