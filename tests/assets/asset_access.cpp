/*
 * Loads the asset files and decodes the values the tests check them against. Header fields come
 * from raw bytes through little-endian readers built on one another, while pictures go through Qt
 * into a single pixel format. The projection file is parsed into a fit object, which turns
 * longitude and latitude into map pixels and from there into window twips.
 */
#include "asset_access.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assets {

QString PathOf(const QString& name) {
    return QStringLiteral(QUIZ_ASSETS_DIR "/") + name;
}

QByteArray ReadAsset(const QString& name) {
    QFile file(PathOf(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read asset " + name.toStdString());
    return file.readAll();
}

QImage LoadRgb(const QString& name) {
    // RGB32 pixels carry alpha 0xFF, so they can be compared whole with kOutlineRed. An unreadable
    // file gives a null image here, not an exception.
    return QImage(PathOf(name)).convertToFormat(QImage::Format_RGB32);
}

std::uint16_t U16(const QByteArray& bytes, int at) {
    // Without the unsigned cast a byte such as 0x80 could sign-extend and set the upper bits. The
    // bytes 0x34 0x12 give 0x1234.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t U32(const QByteArray& bytes, int at) {
    return static_cast<std::uint32_t>(U16(bytes, at)) |
           static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16;
}

std::int32_t I32(const QByteArray& bytes, int at) {
    return static_cast<std::int32_t>(U32(bytes, at));
}

BmpInfo ReadBmpInfo(const QByteArray& file) {
    // 54 bytes cover the 14-byte file header and the 40-byte info header; a shorter file yields
    // zeros with signature false.
    if (file.size() < 54)
        return {};
    return {file[0] == 'B' && file[1] == 'M',
            U32(file, 2),
            U32(file, 10),
            I32(file, 18),
            I32(file, 22),
            U16(file, 28),
            U32(file, 30)};
}

MapFit MapFit::Load() {
    const QString text = QString::fromUtf8(ReadAsset(QStringLiteral("map_fit.txt")));
    auto value = [&](const QString& key) {
        const QRegularExpression line(QStringLiteral("^%1 = (.+)$").arg(key),
                                      QRegularExpression::MultilineOption);
        const auto match = line.match(text);
        if (!match.hasMatch())
            throw std::runtime_error("map_fit.txt lacks " + key.toStdString());
        return match.captured(1).trimmed();
    };
    auto projParameter = [&](const QString& proj, const QString& name) {
        const QRegularExpression parameter(QStringLiteral("\\+%1=(\\S+)").arg(name));
        return parameter.match(proj).captured(1).toDouble();
    };
    MapFit fit;
    const QString proj = value(QStringLiteral("proj"));
    if (!proj.contains(QStringLiteral("+proj=laea")))
        throw std::runtime_error("map_fit.txt: not an equal-area azimuthal projection");
    fit.lat0_ = projParameter(proj, QStringLiteral("lat_0"));
    fit.lon0_ = projParameter(proj, QStringLiteral("lon_0"));
    fit.radius_ = projParameter(proj, QStringLiteral("R"));
    fit.a_ = value(QStringLiteral("a")).toDouble();
    fit.b_ = value(QStringLiteral("b")).toDouble();
    fit.c_ = value(QStringLiteral("c")).toDouble();
    fit.rmsTwips_ = value(QStringLiteral("fit_rms_twips")).toDouble();
    return fit;
}

PointD MapFit::ToPixel(mapdata::GeoPoint point) const {
    constexpr double kRad = std::numbers::pi / 180;
    const double phi = point.lat * kRad, phi0 = lat0_ * kRad;
    const double dLambda = (point.lon - lon0_) * kRad;
    // k is 1 at the projection centre, where x and y vanish and the pixel is (b_, c_).
    const double k = std::sqrt(2 / (1 + std::sin(phi0) * std::sin(phi) +
                                    std::cos(phi0) * std::cos(phi) * std::cos(dLambda)));
    const double x = radius_ * k * std::cos(phi) * std::sin(dLambda);
    const double y =
        radius_ * k *
        (std::cos(phi0) * std::sin(phi) - std::sin(phi0) * std::cos(phi) * std::cos(dLambda));
    // Projected y grows northwards but pixel rows grow downwards, hence the minus.
    return {a_ * x + b_, -a_ * y + c_};
}

PointD MapFit::ToTwips(mapdata::GeoPoint point) const {
    const PointD pixel = ToPixel(point);
    // The map starts 120 twips down the window, so pixel row 0 lands at 120.
    return {pixel.x * kTwipsPerPixelX, 120 + pixel.y * kTwipsPerPixelY};
}

bool LooksLikeWater(QRgb colour) {
    // The margin of 20 keeps greys and white, whose channels are equal, out of the water.
    return qBlue(colour) > qRed(colour) + 20;
}

} // namespace assets
