/*
 * Wraps a PROJ transformation so that callers work in degrees and metres. Each object owns its
 * context and transformation, which is why it cannot be copied.
 */
#include "projection.h"

#include <proj.h>

#include <stdexcept>

namespace mapgen {

Projection::Projection(const std::string& definition)
    : context_(proj_context_create()), transform_(proj_create(context_, definition.c_str())) {
    // The destructor does not run when a constructor throws, so the context is released here.
    if (transform_ == nullptr) {
        proj_context_destroy(context_);
        throw std::runtime_error("PROJ does not accept: " + definition);
    }
}

Projection::~Projection() {
    // The transformation goes before the context it was created in.
    proj_destroy(transform_);
    proj_context_destroy(context_);
}

Metres Projection::Forward(mapdata::GeoPoint point) const {
    // PROJ takes radians here, longitude first.
    PJ_COORD in = proj_coord(proj_torad(point.lon), proj_torad(point.lat), 0, 0);
    PJ_COORD out = proj_trans(transform_, PJ_FWD, in);
    return {out.xy.x, out.xy.y};
}

mapdata::GeoPoint Projection::Inverse(Metres metres) const {
    PJ_COORD in = proj_coord(metres.x, metres.y, 0, 0);
    PJ_COORD out = proj_trans(transform_, PJ_INV, in);
    return {proj_todeg(out.lp.lam), proj_todeg(out.lp.phi)};
}

} // namespace mapgen
