#pragma once
// The map's projection through PROJ: longitude/latitude in degrees to metres and back.
// One object per thread: PROJ objects are not shared between threads.

#include "tables/geo_point.h"

#include <string>

struct PJconsts;
struct pj_ctx;

namespace mapgen {

struct Metres {
    double x;
    double y;
};

class Projection {
public:
    explicit Projection(const std::string& definition);
    ~Projection();
    Projection(const Projection&) = delete;
    Projection& operator=(const Projection&) = delete;

    Metres Forward(mapdata::GeoPoint point) const;
    mapdata::GeoPoint Inverse(Metres metres) const;

private:
    pj_ctx* context_;
    PJconsts* transform_;
};

} // namespace mapgen
