// The Overview page's photographs: a landscape in visible colour and in four single bands, and three
// black fabrics in visible light and in near infrared.
//
// The photographs are synthetic but physically honest. Every surface has a reflectance in the camera's
// four bands (red, green, blue, near infrared); the camera records reflectance x illumination, plus the
// light the sky scatters and the haze between the camera and distant objects. The visible photograph
// combines the red, green and blue bands; the single-band photographs show one band each in grey at the
// same exposure, so their brightnesses compare directly.

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "Assets.h"
#include "tools/scene_layout.h"

namespace make_assets {
namespace {

using namespace scene_layout;

// ======================================================================================================
// Bands and materials
// ======================================================================================================

/** A quantity in each of the camera's four bands. */
struct Bands {
    double red = 0;
    double green = 0;
    double blue = 0;
    double nir = 0;
};

Bands operator+(Bands a, Bands b) {
    return {a.red + b.red, a.green + b.green, a.blue + b.blue, a.nir + b.nir};
}
Bands operator*(Bands a, Bands b) {
    return {a.red * b.red, a.green * b.green, a.blue * b.blue, a.nir * b.nir};
}
Bands operator*(Bands a, double k) {
    return {a.red * k, a.green * k, a.blue * k, a.nir * k};
}

/** a where t = 0, b where t = 1; t may differ per band. */
Bands mix(Bands a, Bands b, Bands t) {
    const Bands one{1, 1, 1, 1};
    return a * (one + t * -1.0) + b * t;
}
Bands mix(Bands a, Bands b, double t) {
    return mix(a, b, Bands{t, t, t, t});
}

/** Centre wavelength of each camera band [nm]. */
constexpr Bands kBandWavelength{650, 550, 470, 850};

/** f applied to each band's value. */
Bands each(Bands b, const std::function<double(double)>& f) {
    return {f(b.red), f(b.green), f(b.blue), f(b.nir)};
}

/** f(wavelength in nm) evaluated for each band. */
Bands perBand(const std::function<double(double)>& f) {
    return each(kBandWavelength, f);
}

enum class Material {
    Grass,
    Foliage,
    ConiferForest,
    Bark,
    DrySoil,
    Rock,
    Snow,
    Water,
    Cloud,
    FoamBoard,
    Paper,
    CarbonInk,
    FabricA,
    FabricB,
    FabricC,
};

struct MaterialReflectance {
    Material material;
    Bands reflectance;  // fraction of the incident light sent back, per band
};

// Green plants: chlorophyll absorbs red and blue, reflects some green, and the spongy cells inside a leaf
// scatter near infrared strongly. Water absorbs NIR within tens of centimetres, so a lake returns almost
// none; its surface reflection is drawn separately. Snow and clouds reflect nearly
// everything in all four bands. Carbon ink is black in NIR too. The three black fabrics look alike in
// visible light; their NIR reflectances follow the albedos of the lamp experiment (A = fabric #1, 0.05;
// C = fabric #2, 0.25; B = fabric #3, 0.5): A absorbs the lamp's NIR, B reflects half of it.
// clang-format off
constexpr std::array kMaterials{
    //                   material                    red    green  blue   NIR
    MaterialReflectance{Material::Grass,           {0.060, 0.130, 0.035, 0.500}},
    MaterialReflectance{Material::Foliage,         {0.050, 0.110, 0.035, 0.520}},
    MaterialReflectance{Material::ConiferForest,   {0.035, 0.070, 0.030, 0.300}},
    MaterialReflectance{Material::Bark,            {0.140, 0.100, 0.070, 0.320}},
    MaterialReflectance{Material::DrySoil,         {0.320, 0.260, 0.180, 0.380}},
    MaterialReflectance{Material::Rock,            {0.270, 0.260, 0.240, 0.300}},
    MaterialReflectance{Material::Snow,            {0.880, 0.890, 0.910, 0.780}},
    MaterialReflectance{Material::Water,           {0.020, 0.040, 0.050, 0.005}},
    MaterialReflectance{Material::Cloud,           {0.780, 0.780, 0.780, 0.760}},
    MaterialReflectance{Material::FoamBoard,       {0.850, 0.850, 0.840, 0.860}},
    MaterialReflectance{Material::Paper,           {0.800, 0.800, 0.780, 0.840}},
    MaterialReflectance{Material::CarbonInk,       {0.040, 0.040, 0.040, 0.050}},
    MaterialReflectance{Material::FabricA,         {0.030, 0.030, 0.034, 0.050}},
    MaterialReflectance{Material::FabricB,         {0.034, 0.031, 0.030, 0.550}},
    MaterialReflectance{Material::FabricC,         {0.031, 0.031, 0.032, 0.270}},
};
// clang-format on

Bands reflectance(Material material) {
    const auto row = std::ranges::find_if(
        kMaterials, [&](const MaterialReflectance& r) { return r.material == material; });
    return row->reflectance;
}

// ======================================================================================================
// Light
// ======================================================================================================

/** Share of daylight that reaches the ground as skylight rather than straight from the Sun, per band
 *  [fraction]. The air scatters short wavelengths most, so shadows are lit bluish and are nearly black
 *  in NIR. */
constexpr Bands kSkylightShare{0.10, 0.15, 0.24, 0.04};

/** Camera signal of a flat white surface (reflectance 1) in full sun [linear, 1 = full scale]. The camera
 *  is balanced on such a surface, the same in all four bands. */
constexpr double kDaylightExposure = 1.15;

/** Scattering by air molecules (Rayleigh) relative to green: proportional to wavelength^-4. */
Bands molecularScattering() {
    return perBand([](double nm) { return std::pow(550.0 / nm, 4.0); });
}
/** Scattering by haze particles relative to green: roughly proportional to wavelength^-1.3. */
Bands hazeScattering() {
    return perBand([](double nm) { return std::pow(550.0 / nm, 1.3); });
}

/** Radiance of the clear sky high above the horizon: molecular scattering only, so blue dominates. */
Bands zenithSky() {
    return molecularScattering() * 0.30;
}
/** Radiance of the hazy sky at the horizon, where the long path through air and haze whitens it. */
Bands horizonSky() {
    return molecularScattering() * 0.18 + hazeScattering() * 0.40;
}

/** The clear sky at picture row y, blending from the horizon's haze to the deep sky above. */
Bands skyRadiance(double y) {
    const double elevation = std::max(0.0, (kHorizonY - y) / kHorizonY);  // 0 at the horizon, 1 at the top
    return mix(zenithSky(), horizonSky(), std::exp(-elevation / 0.25));
}

/** What the camera sees of a surface `distance` away (1 = the far mountains): the air between scatters
 *  part of the surface's light away and adds its own haze, the more so the shorter the wavelength. */
Bands throughHaze(Bands surface, double distance) {
    const Bands opticalDepth = (molecularScattering() * 0.6 + hazeScattering() * 0.5) * distance;
    const Bands transmitted = each(opticalDepth, [](double depth) { return std::exp(-depth); });
    return mix(horizonSky(), surface, transmitted);
}

/** Daylight on a surface relative to flat ground in full sun, per band. sunFacing: the cosine of the
 *  Sun's angle on this surface relative to flat ground's; shadow: 0 in full sun, 1 in full shade. */
Bands daylight(double sunFacing, double shadow) {
    const Bands direct =
        (Bands{1, 1, 1, 1} + kSkylightShare * -1.0) * (std::max(0.0, sunFacing) * (1.0 - shadow));
    return direct + kSkylightShare;
}

/** Camera signal of a sunlit surface: reflectance x daylight x exposure, times a texture factor. */
Bands sunlit(Material material, Bands light, double texture = 1.0) {
    return reflectance(material) * light * (kDaylightExposure * texture);
}

/** Direction towards the Sun in picture coordinates (x right, y down, z towards the camera): high on the
 *  left, a little in front. */
constexpr double kSunX = -0.50, kSunY = -0.70, kSunZ = 0.51;

/** Sun facing of a point on a rounded object (boulder, tree crown) drawn as an ellipse: the object is
 *  treated as a sphere, its normal taken from where the point lies in the ellipse. */
double roundSunFacing(double x, double y, QPointF centre, double rx, double ry) {
    const double nx = (x - centre.x()) / rx;
    const double ny = (y - centre.y()) / ry;
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    const double flatGround = -kSunY;  // ground's normal points up, (0, -1, 0)
    return (nx * kSunX + ny * kSunY + nz * kSunZ) / flatGround;
}

// ======================================================================================================
// Noise: a smooth, repeatable texture for grass, rock and cloth
// ======================================================================================================

/** Hashes a lattice point to [0, 1]: the same point and key always give the same value. */
double latticeValue(int ix, int iy, std::uint32_t noiseKey) {
    std::uint32_t h = static_cast<std::uint32_t>(ix) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(iy) * 0xd8163841u ^ noiseKey * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x85ebca6bu;
    h ^= h >> 16;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h / 4294967295.0;
}

/** Smooth noise in [0, 1] whose features are about one unit apart. */
double valueNoise(double x, double y, std::uint32_t noiseKey) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double top = latticeValue(ix, iy, noiseKey) * (1 - tx) + latticeValue(ix + 1, iy, noiseKey) * tx;
    const double bottom =
        latticeValue(ix, iy + 1, noiseKey) * (1 - tx) + latticeValue(ix + 1, iy + 1, noiseKey) * tx;
    return top * (1 - ty) + bottom * ty;
}

/** Noise with detail at several scales, each octave half the size and half the strength, in [0, 1]. */
double fractalNoise(double x, double y, int octaves, std::uint32_t noiseKey) {
    double sum = 0, weight = 1, total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += valueNoise(x, y, noiseKey + static_cast<std::uint32_t>(octave)) * weight;
        total += weight;
        x *= 2;
        y *= 2;
        weight /= 2;
    }
    return sum / total;
}

// ======================================================================================================
// A picture in linear band signals
// ======================================================================================================

using Radiance = std::function<Bands(int x, int y)>;

/** Coverage of a shape per pixel [0, 1], antialiased; blurred when `blur` > 1 (drawn small, then
 *  smoothly enlarged). */
class Coverage {
  public:
    Coverage(const QPainterPath& shape, QSize size, double blur = 1.0) {
        const QSize small(std::max(1, static_cast<int>(size.width() / blur)),
                          std::max(1, static_cast<int>(size.height() / blur)));
        QImage image(small, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(small.width() / double(size.width()), small.height() / double(size.height()));
        painter.fillPath(shape, Qt::white);
        painter.end();
        image_ = small == size ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    double at(int x, int y) const { return qAlpha(image_.pixel(x, y)) / 255.0; }

  private:
    QImage image_;
};

class BandFrame {
  public:
    BandFrame(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

    QSize size() const { return {width_, height_}; }
    Bands at(int x, int y) const {
        return pixels_[std::size_t(std::clamp(y, 0, height_ - 1)) * width_ + std::clamp(x, 0, width_ - 1)];
    }

    /** Sets every pixel. */
    void fill(const Radiance& radiance) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) pixels_[std::size_t(y) * width_ + x] = radiance(x, y);
    }

    /** Lays an opaque object over the picture: where the shape covers a pixel, its radiance replaces what
     *  is behind, blended at the antialiased edges. */
    void paint(const QPainterPath& shape, const Radiance& radiance) {
        const Coverage coverage(shape, size());
        const QRect bounds = shape.boundingRect().toAlignedRect().intersected(QRect(QPoint(0, 0), size()));
        for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
            for (int x = bounds.left(); x <= bounds.right(); ++x) {
                const double covered = coverage.at(x, y);
                if (covered <= 0) continue;
                Bands& pixel = pixels_[std::size_t(y) * width_ + x];
                pixel = mix(pixel, radiance(x, y), covered);
            }
        }
    }

    /** The red, green and blue bands as an sRGB colour picture. */
    QImage colourPicture() const {
        QImage image(size(), QImage::Format_RGB32);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const Bands b = at(x, y);
                image.setPixel(x, y, qRgb(encode(b.red), encode(b.green), encode(b.blue)));
            }
        return image;
    }

    /** One band as an sRGB grey picture, at the same exposure as every other band. */
    QImage bandPicture(double Bands::*band) const {
        QImage image(size(), QImage::Format_Grayscale8);
        for (int y = 0; y < height_; ++y) {
            uchar* line = image.scanLine(y);
            for (int x = 0; x < width_; ++x) line[x] = static_cast<uchar>(encode(at(x, y).*band));
        }
        return image;
    }

  private:
    /** A linear signal as an 8-bit sRGB value. */
    static int encode(double linear) {
        const double l = std::clamp(linear, 0.0, 1.0);
        const double v = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
        return static_cast<int>(std::lround(v * 255));
    }

    int width_;
    int height_;
    std::vector<Bands> pixels_;
};

/** The region from the curve y = top(x) down to row `bottom`, across the whole picture. */
QPainterPath regionBelow(const std::function<double(double)>& top, double bottom) {
    QPainterPath path;
    path.moveTo(-2, bottom);
    for (double x = -2; x <= kPhotoWidth + 2; x += 2) path.lineTo(x, top(x));
    path.lineTo(kPhotoWidth + 2, bottom);
    path.closeSubpath();
    return path;
}

/** Union of circles, each {centre x, centre y, radius}. */
QPainterPath circles(std::initializer_list<std::array<double, 3>> list) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const auto& [cx, cy, r] : list) path.addEllipse(QPointF(cx, cy), r, r);
    return path.simplified();
}

// ======================================================================================================
// The landscape: sky, clouds, far mountains, forested hills, lake, meadow, path, boulder, trees
// ======================================================================================================

// Distances for the haze, in units of the far mountains' distance.
constexpr double kFarMountainsDistance = 1.0;
constexpr double kHillsDistance = 0.35;

/** Top of the distant mountain range at column x: a few peaks, their ridges broken by erosion. */
double farRidgeY(double x) {
    struct Peak {
        double x, height, halfWidth;
    };
    constexpr std::array peaks{Peak{170, 105, 230}, Peak{470, 62, 170}, Peak{720, 92, 210},
                               Peak{930, 55, 150}};
    double rise = 0;
    for (const Peak& p : peaks)
        rise = std::max(rise, p.height * std::pow(std::max(0.0, 1 - std::abs(x - p.x) / p.halfWidth), 1.3));
    return 245 - rise * (0.9 + 0.2 * fractalNoise(x / 40, 0.5, 3, 11)) - 6 * fractalNoise(x / 9, 2.5, 3, 14);
}

/** Lowest row of the snow on the far mountains at column x. */
double snowLineY(double x) {
    return 168 + 10 * fractalNoise(x / 14, 3.5, 3, 12);
}

/** Top of the forested hills in front of the mountains at column x; the treetops make it ragged. */
double hillTopY(double x) {
    return 236 + 12 * std::sin(x / 95 + 1.0) + 7 * std::sin(x / 37) - 4 * fractalNoise(x / 5, 7.5, 2, 13);
}

/** Where the water ends and the lake's near bank begins at column x. */
double shoreY(double x) {
    return 334 + 16 * std::sin(x / 140 + 0.5) + 6 * std::sin(x / 53);
}

/** Where the bank of bare soil ends and the meadow begins at column x. */
double meadowTopY(double x) {
    return shoreY(x) + 8 + 4 * std::sin(x / 90);
}

void paintSky(BandFrame& frame) {
    frame.fill([](int, int y) { return skyRadiance(y); });
}

/** Two fair-weather cumulus: bright tops, greyer flat bases, white in every band. */
void paintClouds(BandFrame& frame) {
    struct Cloud {
        QPainterPath shape;
        double top, base;
    };
    // Rounded puffs on top of a flattened base.
    const auto cumulus = [](std::initializer_list<std::array<double, 3>> puffs, QRectF base) {
        QPainterPath flatBottom;
        flatBottom.addEllipse(base);
        return circles(puffs).united(flatBottom).simplified();
    };
    const std::array clouds{
        Cloud{cumulus({{150, 92, 22}, {192, 80, 34}, {238, 62, 44}, {284, 74, 36}, {320, 90, 24}},
                      {132, 90, 206, 22}),
              16, 112},
        Cloud{cumulus({{590, 106, 18}, {626, 94, 28}, {664, 86, 32}, {702, 98, 22}}, {574, 102, 146, 20}), 54,
              122},
    };
    for (const Cloud& cloud : clouds) {
        frame.paint(cloud.shape, [&](int x, int y) {
            const double depth = (y - cloud.top) / (cloud.base - cloud.top);
            const double puffs = 0.85 + 0.25 * fractalNoise(x / 14.0, y / 14.0, 3, 21);
            return sunlit(Material::Cloud, daylight(1, 0), (1 - 0.4 * std::pow(depth, 1.5)) * puffs);
        });
    }
}

/** Bare rock with snow on the peaks, far enough away to fade into the haze. */
void paintFarMountains(BandFrame& frame) {
    frame.paint(regionBelow(farRidgeY, kHorizonY + 4), [](int x, int y) {
        // The mountainside's slope follows the ridge above it (rising to the right: turned to the Sun),
        // furrowed by gullies running down the face.
        const double ridgeSlope = (farRidgeY(x + 25) - farRidgeY(x - 25)) / 50;
        const double gullies = fractalNoise(x / 11.0, y / 28.0, 3, 31) - 0.5;
        const double facing = std::clamp(1.0 - 1.4 * ridgeSlope + 0.6 * gullies, 0.3, 1.5);
        const Material material = y < snowLineY(x) + 14 * gullies ? Material::Snow : Material::Rock;
        const double texture = 0.85 + 0.25 * fractalNoise(x / 5.0, y / 5.0, 2, 32);
        return throughHaze(sunlit(material, daylight(facing, 0), texture), kFarMountainsDistance);
    });
}

/** Conifer forest on the hills behind the lake: a dark, clumpy canopy, softened by haze. */
void paintForestedHills(BandFrame& frame) {
    frame.paint(regionBelow(hillTopY, kHorizonY + 4), [](int x, int y) {
        const double crowns = fractalNoise(x / 4.0, y / 4.0, 3, 41);
        const double texture = 0.55 + 0.8 * crowns * crowns;
        return throughHaze(sunlit(Material::ConiferForest, daylight(1, 0), texture), kHillsDistance);
    });
}

/** The lake: water absorbs nearly all light that enters it, NIR most of all. Its surface reflects,
 *  strongly at the grazing angles near the far shore and weakly close to the camera (Fresnel): the
 *  mirror image of the far shore, broken into streaks by wind ripples, and the sky that the ripples'
 *  tilted faces catch. */
void paintLake(BandFrame& frame) {
    QPainterPath water;
    water.addRect(0, kHorizonY, kPhotoWidth, kPhotoHeight - kHorizonY);
    frame.paint(water, [&](int x, int y) {
        const double below = y - kHorizonY;
        const double fresnel = 0.05 + 0.30 * std::exp(-below / 16);
        const double ripple = fractalNoise(x / 60.0, y / 1.5, 2, 51) - 0.5;
        const int mirrorX = x + static_cast<int>(std::lround(ripple * 6));
        const int mirrorY = kHorizonY - 1 - static_cast<int>(std::lround(below * (1 + 0.6 * ripple)));
        const Bands body = sunlit(Material::Water, daylight(1, 0));
        const Bands mirrored = mix(frame.at(mirrorX, mirrorY), skyRadiance(kHorizonY * 0.4), 0.45);
        return body + mirrored * (fresnel * (1 + ripple));
    });
}

/** A strip of bare, dry soil between the water and the meadow. */
void paintShoreBank(BandFrame& frame) {
    frame.paint(regionBelow(shoreY, kPhotoHeight + 2), [](int x, int y) {
        const double texture = 0.75 + 0.4 * fractalNoise(x / 3.0, y / 2.0, 2, 61);
        return sunlit(Material::DrySoil, daylight(1, 0), texture);
    });
}

/** Where the trees and the boulder shade the ground: 0 in full sun, up to 0.85 in their shadows (some
 *  sunlight passes between the leaves, and the soft edges are the Sun's half-shadow). */
class GroundShadows {
  public:
    GroundShadows() : coverage_(shape(), QSize(kPhotoWidth, kPhotoHeight), 4.0) {}
    double at(int x, int y) const { return 0.85 * coverage_.at(x, y); }

  private:
    static QPainterPath shape() {
        QPainterPath path;
        path.addEllipse(QPointF(836, 466), 96, 20);  // the big tree's shadow, thrown right and forward
        path.addEllipse(QPointF(918, 486), 74, 17);
        path.addEllipse(QPointF(748, 402), 40, 9);
        path.addEllipse(QPointF(252, 496), 46, 10);  // the boulder's
        return path;
    }
    Coverage coverage_;
};

/** Sunlit meadow in the foreground: grass blades and patches of lusher and thinner growth. */
void paintMeadow(BandFrame& frame, const GroundShadows& shadows) {
    frame.paint(regionBelow(meadowTopY, kPhotoHeight + 2), [&](int x, int y) {
        const double nearness = (y - kHorizonY) / double(kPhotoHeight - kHorizonY);  // 0 far, 1 near
        const double blades = fractalNoise(x / 1.3, y / 5.0, 2, 71) - 0.5;           // upright blades
        const double patches = fractalNoise(x / 90.0, y / 30.0, 2, 72);
        const double texture = (1 + (0.15 + 0.3 * nearness) * blades) * (0.85 + 0.3 * patches);
        return sunlit(Material::Grass, daylight(1, shadows.at(x, y)), texture);
    });
}

/** A footpath of dry soil winding from the camera down to the water. */
void paintPath(BandFrame& frame, const GroundShadows& shadows) {
    const double top = meadowTopY(640) - 4;
    const auto centreX = [&](double t) { return 640 - 110 * std::pow(t, 1.3) + 18 * std::sin(t * 5); };
    const auto halfWidth = [](double t) { return 4 + 66 * t * t; };
    QPainterPath path;
    path.moveTo(centreX(0) - halfWidth(0), top);
    for (double y = top; y <= kPhotoHeight + 2; y += 2) {  // down the left edge
        const double t = (y - top) / (kPhotoHeight - top);
        path.lineTo(centreX(t) - halfWidth(t), y);
    }
    for (double y = kPhotoHeight + 2; y >= top; y -= 2) {  // and back up the right edge
        const double t = (y - top) / (kPhotoHeight - top);
        path.lineTo(centreX(t) + halfWidth(t), y);
    }
    path.closeSubpath();
    frame.paint(path, [&](int x, int y) {
        const double texture = 0.8 + 0.35 * fractalNoise(x / 2.5, y / 2.0, 3, 81);
        return sunlit(Material::DrySoil, daylight(1, shadows.at(x, y)), texture);
    });
}

/** A grey granite boulder resting in the grass, lit from the upper left. */
void paintBoulder(BandFrame& frame) {
    const QPointF centre(170, 462);
    const double rx = 82, ry = 50;
    QPainterPath outline;
    outline.addEllipse(centre, rx, ry);
    QPainterPath aboveGround;
    aboveGround.addRect(0, 0, kPhotoWidth, 494);
    frame.paint(outline.intersected(aboveGround), [&](int x, int y) {
        const double facing = roundSunFacing(x, y, centre, rx * 1.05, ry * 1.2);
        const double texture = 0.8 + 0.35 * fractalNoise(x / 6.0, y / 6.0, 4, 91);
        return sunlit(Material::Rock, daylight(facing, 0), texture);
    });
}

struct Tree {
    QPointF trunkBase;
    double trunkHalfWidth;
    QPointF crownCentre;
    double crownRx, crownRy;
    std::uint32_t noiseKey;
};

const std::array kTrees{
    Tree{{705, 398}, 4, {704, 340}, 32, 44, 101},
    Tree{{770, 452}, 9, {768, 330}, 76, 96, 102},
    Tree{{868, 472}, 7, {872, 352}, 58, 80, 103},
};

/** Broad-leaved trees: a round, clumpy crown of leaves on a trunk. Leaves are dark in red and blue and
 *  bright in NIR. */
void paintTrees(BandFrame& frame) {
    for (const Tree& tree : kTrees) {
        QPainterPath trunk;
        trunk.moveTo(tree.trunkBase.x() - tree.trunkHalfWidth, tree.trunkBase.y());
        trunk.lineTo(tree.crownCentre.x() - tree.trunkHalfWidth * 0.6, tree.crownCentre.y());
        trunk.lineTo(tree.crownCentre.x() + tree.trunkHalfWidth * 0.6, tree.crownCentre.y());
        trunk.lineTo(tree.trunkBase.x() + tree.trunkHalfWidth, tree.trunkBase.y());
        trunk.closeSubpath();
        frame.paint(trunk, [&](int x, int y) {
            const double across = (x - tree.trunkBase.x()) / (tree.trunkHalfWidth + 1);
            const double facing = std::clamp(0.9 - 0.6 * across, 0.2, 1.2);
            return sunlit(Material::Bark, daylight(facing, 0),
                          0.8 + 0.3 * fractalNoise(x / 2.0, y / 6.0, 2, 111));
        });

        const QPointF c = tree.crownCentre;
        const double rx = tree.crownRx, ry = tree.crownRy;
        const QPainterPath crown = circles({{c.x(), c.y(), std::min(rx, ry) * 0.9},
                                            {c.x() - rx * 0.45, c.y() + ry * 0.25, rx * 0.55},
                                            {c.x() + rx * 0.45, c.y() + ry * 0.2, rx * 0.55},
                                            {c.x() - rx * 0.2, c.y() - ry * 0.45, rx * 0.5},
                                            {c.x() + rx * 0.3, c.y() - ry * 0.35, rx * 0.5}});
        frame.paint(crown, [&](int x, int y) {
            const double facing = roundSunFacing(x, y, c, rx * 1.1, ry * 1.1);
            const double clumps = fractalNoise(x / 7.0, y / 7.0, 3, tree.noiseKey);
            const double texture = 0.45 + 0.9 * clumps * clumps;
            const double innerLeavesShaded = 0.15;  // outer leaves shade some of those behind them
            return sunlit(Material::Foliage, daylight(facing, innerLeavesShaded), texture);
        });
    }
}

BandFrame renderLandscape() {
    BandFrame frame(kPhotoWidth, kPhotoHeight);
    const GroundShadows shadows;
    paintSky(frame);
    paintClouds(frame);
    paintFarMountains(frame);
    paintForestedHills(frame);
    paintLake(frame);
    paintShoreBank(frame);
    paintMeadow(frame, shadows);
    paintPath(frame, shadows);
    paintBoulder(frame);
    paintTrees(frame);
    return frame;
}

// ======================================================================================================
// The black fabrics: three pieces of black cloth on a white board under a lamp, labelled on cards
// ======================================================================================================

/** Camera signal of the white board right under the lamp [linear]. */
constexpr double kLampExposure = 1.08;

/** The lamp's light on the board relative to the point right under it: inverse square of the distance
 *  and the cosine of the slant. */
double lampLight(int x, int y) {
    const double dx = x - kPhotoWidth / 2.0, dy = y - kPhotoHeight * 0.4;
    const double height = 900;  // the lamp's height above the board [pixels]
    return std::pow(1 + (dx * dx + dy * dy) / (height * height), -1.5);
}

/** Signal of a board-lit surface: reflectance x lamp light x exposure, times a texture factor. */
Bands lampLit(Material material, double light, double texture = 1.0) {
    return reflectance(material) * (light * kLampExposure * texture);
}

/** Fine structure of each cloth as the threads catch the light (1 = average). */
double plainWeave(int x, int y) {
    return 1 + 0.16 * std::sin(x * std::numbers::pi / 2) * std::sin(y * std::numbers::pi / 2);
}
double twillWeave(int x, int y) {
    return 1 + 0.16 * std::sin((x + y) * std::numbers::pi / 3);
}
double knitWeave(int x, int y) {
    return 1 + 0.16 * std::sin(x * std::numbers::pi / 2.5) * std::abs(std::sin(y * std::numbers::pi / 4));
}

struct FabricPiece {
    Material material;
    double (*weave)(int x, int y);
    std::uint32_t noiseKey;
};
const std::array kFabrics{FabricPiece{Material::FabricA, plainWeave, 201},
                          FabricPiece{Material::FabricB, twillWeave, 202},
                          FabricPiece{Material::FabricC, knitWeave, 203}};

/** The outline of a cut piece of cloth inside `rect`: its edges wander inwards by up to the margin. */
QPainterPath clothOutline(const QRect& rect, std::uint32_t noiseKey) {
    const QRectF r(rect);
    const std::array corners{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    QPainterPath path;
    for (std::size_t edge = 0; edge < corners.size(); ++edge) {
        const QLineF side(corners[edge], corners[(edge + 1) % corners.size()]);
        const QPointF inward =
            QPointF(-side.dy(), side.dx()) / side.length();  // clockwise walk: inside is right
        const int steps = static_cast<int>(side.length() / 6);
        for (int step = 0; step < steps; ++step) {
            const double t = step / double(steps);
            const double wander = valueNoise(step / 4.0, edge + 0.5, noiseKey);  // 0..1
            const double inset = 1 + (kFabricEdgeMargin - 1) * wander * std::sin(t * std::numbers::pi);
            const QPointF point = side.pointAt(t) + inward * inset;
            if (edge == 0 && step == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

/** A white card below a fabric piece, 72 x 72, with its letter. */
QRectF labelCard(const QRect& piece) {
    return {piece.center().x() - 35.5, piece.bottom() + 26.0, 72, 72};
}

QPainterPath cardLetter(const QRectF& card, char letter) {
    QFont font(kFontFamily);
    font.setPixelSize(54);
    font.setBold(true);
    QPainterPath glyph;
    glyph.addText(0, 0, font, QString(QChar(letter)));
    const QRectF box = glyph.boundingRect();
    return glyph.translated(card.center() - box.center());
}

/** The shadows the pieces and cards cast on the board, away from the lamp. */
QPainterPath boardShadowShape() {
    QPainterPath path;
    for (const QRect& piece : kFabricPieces) {
        path.addRect(QRectF(piece).translated(5, 7));
        path.addRect(labelCard(piece).translated(4, 5));
    }
    return path;
}

BandFrame renderFabrics() {
    BandFrame frame(kPhotoWidth, kPhotoHeight);
    const Coverage boardShadow(boardShadowShape(), frame.size(), 6.0);
    frame.fill([&](int x, int y) {
        const double texture = 0.97 + 0.05 * fractalNoise(x / 3.0, y / 3.0, 2, 211);
        return lampLit(Material::FoamBoard, lampLight(x, y) * (1 - 0.45 * boardShadow.at(x, y)), texture);
    });
    for (std::size_t i = 0; i < kFabrics.size(); ++i) {
        const FabricPiece& fabric = kFabrics[i];
        frame.paint(clothOutline(kFabricPieces[i], fabric.noiseKey), [&](int x, int y) {
            const double folds = 0.75 + 0.45 * fractalNoise(x / 70.0, y / 70.0, 3, fabric.noiseKey);
            return lampLit(fabric.material, lampLight(x, y), folds * fabric.weave(x, y));
        });
        const QRectF card = labelCard(kFabricPieces[i]);
        QPainterPath cardShape;
        cardShape.addRect(card);
        frame.paint(cardShape, [](int x, int y) { return lampLit(Material::Paper, lampLight(x, y)); });
        frame.paint(cardLetter(card, kFabricLabels[i]),
                    [](int x, int y) { return lampLit(Material::CarbonInk, lampLight(x, y)); });
    }
    return frame;
}

}  // namespace

void writeScenes(Output& out) {
    const BandFrame landscape = renderLandscape();
    out.write("assets/OpeningPicVisOs.png", landscape.colourPicture());
    out.write("assets/OpeningPicRedOs.png", landscape.bandPicture(&Bands::red));
    out.write("assets/OpeningPicGreenOs.png", landscape.bandPicture(&Bands::green));
    out.write("assets/OpeningPicBlueOs.png", landscape.bandPicture(&Bands::blue));
    out.write("assets/OpeningPicNIRs.png", landscape.bandPicture(&Bands::nir));

    const BandFrame fabrics = renderFabrics();
    out.write("assets/BlackFabricsVISs.png", fabrics.colourPicture());
    out.write("assets/BlackFabricsNIRsm.png", fabrics.bandPicture(&Bands::nir));
}

}  // namespace make_assets
