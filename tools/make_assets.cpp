// make_assets: draws every file the program ships beside itself, and its Windows resources.
//
//   make_assets <repository root>
//
// writes, below the root:
//   assets/Brightnooksmall.png                the maker's logo, 150 x 55
//   assets/OpeningPic{VisOs,RedOs,GreenOs,BlueOs,NIRs}.png
//                                             one landscape in visible colour and in four single bands
//   assets/BlackFabrics{VISs,NIRsm}.png       three black fabrics in visible light and in near infrared
//   assets/docs/RadiationKeyTerms.pdf         the glossary the Key Terms menu opens
//   app/win/emitra.ico, emitra.rc, emitra.manifest
//
// The output depends only on this code and the Nimbus Sans font: no clock, no random numbers, so a
// rerun reproduces every file byte for byte.
//
// The photographs are synthetic but physically honest. Every surface has a reflectance in the camera's
// four bands (red, green, blue, near infrared); the camera records reflectance x illumination, plus the
// light the sky scatters and the haze between the camera and distant objects. The visible photograph
// combines the red, green and blue bands; the single-band photographs show one band each in grey at the
// same exposure, so their brightnesses compare directly.

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRadialGradient>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include "scene_layout.h"

namespace {

using namespace scene_layout;

const QString kFontFamily = QStringLiteral("Nimbus Sans");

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

// ======================================================================================================
// Logo and icon
// ======================================================================================================

/** The maker's wordmark: "Brightnook" in bold, the dot of its "i" a small sun, a spectrum underline. */
QImage drawLogo() {
    QImage image(kLogoWidth, kLogoHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(QPen(QColor(205, 210, 220), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, kLogoWidth - 1, kLogoHeight - 1), 6, 6);

    QFont font(kFontFamily);
    font.setBold(true);
    font.setPixelSize(25);
    // "Br" + dotless i + "ghtnook": the i's dot is drawn as a sun.
    const QString before = QStringLiteral("Br"), after = QStringLiteral("ghtnook");
    const QString dotlessI = QString(QChar(0x0131));
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(before + dotlessI + after);
    const double left = (kLogoWidth - width) / 2;
    const double baseline = 32;
    p.setFont(font);
    p.setPen(QColor(30, 42, 74));
    p.drawText(QPointF(left, baseline), before + dotlessI + after);

    const double iCentre = left + metrics.horizontalAdvance(before) + metrics.horizontalAdvance(dotlessI) / 2;
    const QPointF sun(iCentre, baseline - metrics.xHeight() - 4.8);
    QRadialGradient glow(sun, 6.5);
    glow.setColorAt(0, QColor(255, 236, 150));
    glow.setColorAt(0.55, QColor(255, 190, 40));
    glow.setColorAt(1, QColor(245, 130, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, 3.9, 3.9);

    QLinearGradient spectrum(left, 0, left + width, 0);
    const std::array<QColor, 6> colours{QColor(120, 40, 200), QColor(30, 90, 230),  QColor(20, 170, 80),
                                        QColor(245, 210, 20), QColor(245, 130, 20), QColor(210, 30, 30)};
    for (std::size_t i = 0; i < colours.size(); ++i) spectrum.setColorAt(i / 5.0, colours[i]);
    p.setBrush(spectrum);
    p.drawRoundedRect(QRectF(left, baseline + 8, width, 3.5), 1.75, 1.75);
    return image;
}

/** The application icon at one size: a glowing sun above a spectrum bar on a night-blue tile. The sun
 *  and the bar keep a few pixels of size even in the smallest icon. */
QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    const double pixel = 256.0 / size;  // one pixel in the drawing's units

    QPainterPath tile;
    tile.addRoundedRect(QRectF(6, 6, 244, 244), 46, 46);
    QLinearGradient night(0, 0, 0, 256);
    night.setColorAt(0, QColor(32, 62, 118));
    night.setColorAt(1, QColor(10, 20, 50));
    p.fillPath(tile, night);
    p.setClipPath(tile);

    const QPointF sunCentre(128, 108);
    const double sunRadius = std::max(50.0, 4 * pixel);
    QRadialGradient glow(sunCentre, 118);
    glow.setColorAt(0.35, QColor(255, 220, 120, 230));
    glow.setColorAt(0.6, QColor(255, 170, 60, 110));
    glow.setColorAt(1, QColor(255, 140, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sunCentre, 118, 118);

    QRadialGradient disc(sunCentre - QPointF(12, 14), sunRadius * 1.2);
    disc.setColorAt(0, QColor(255, 252, 230));
    disc.setColorAt(0.5, QColor(255, 214, 74));
    disc.setColorAt(1, QColor(255, 150, 28));
    p.setBrush(disc);
    p.drawEllipse(sunCentre, sunRadius, sunRadius);

    const double barHeight = std::max(24.0, 3 * pixel);
    QLinearGradient spectrum(40, 0, 216, 0);
    const std::array<QColor, 6> colours{QColor(140, 60, 255), QColor(40, 110, 255), QColor(30, 200, 90),
                                        QColor(255, 230, 30), QColor(255, 140, 20), QColor(235, 30, 30)};
    for (std::size_t i = 0; i < colours.size(); ++i) spectrum.setColorAt(i / 5.0, colours[i]);
    p.setBrush(spectrum);
    p.drawRoundedRect(QRectF(40, 236 - 26 - barHeight, 176, barHeight), barHeight / 2, barHeight / 2);
    return image;
}

// ======================================================================================================
// The icon file: ICONDIR, one ICONDIRENTRY per image, then the images (BMP for the small ones, PNG for
// 256 pixels), all little-endian.
// ======================================================================================================

/** Reduces a picture to 256 colours: the 255 most common colours (grouped at 5 bits per channel) and
 *  black, which index 0 holds for the transparent pixels. */
QImage toPalettised(const QImage& argb) {
    struct Bucket {
        int count = 0;
        long r = 0, g = 0, b = 0;
    };
    std::map<int, Bucket> buckets;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            if (qAlpha(c) < 128) continue;
            Bucket& bucket = buckets[(qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3];
            ++bucket.count;
            bucket.r += qRed(c);
            bucket.g += qGreen(c);
            bucket.b += qBlue(c);
        }
    std::vector<std::pair<int, Bucket>> ranked(buckets.begin(), buckets.end());
    std::ranges::stable_sort(ranked,
                             [](const auto& a, const auto& b) { return a.second.count > b.second.count; });
    QList<QRgb> palette{qRgb(0, 0, 0)};
    for (const auto& [key, bucket] : ranked) {
        if (palette.size() == 256) break;
        palette.append(qRgb(bucket.r / bucket.count, bucket.g / bucket.count, bucket.b / bucket.count));
    }
    while (palette.size() < 256) palette.append(qRgb(0, 0, 0));

    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            int best = 0;
            if (qAlpha(c) >= 128) {
                long bestDistance = -1;
                for (int i = 0; i < palette.size(); ++i) {
                    const long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
                               db = qBlue(c) - qBlue(palette[i]);
                    const long distance = dr * dr + dg * dg + db * db;
                    if (bestDistance < 0 || distance < bestDistance) {
                        best = i;
                        bestDistance = distance;
                    }
                }
            }
            indexed.setPixel(x, y, static_cast<uint>(best));
        }
    return indexed;
}

/** An icon image in the BMP form: header, palette (8 bits), colour rows and the 1-bit transparency mask,
 *  both bottom-up, rows padded to 4 bytes. */
QByteArray bmpIconImage(const QImage& argb, int bitsPerPixel) {
    const int size = argb.width();
    const QImage indexed = bitsPerPixel == 8 ? toPalettised(argb) : QImage();
    const int colourRowBytes = (size * bitsPerPixel / 8 + 3) / 4 * 4;
    const int maskRowBytes = (size + 31) / 32 * 4;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(40) << qint32(size) << qint32(2 * size)  // the height counts colour rows and mask rows
        << quint16(1) << quint16(bitsPerPixel) << quint32(0)
        << quint32((colourRowBytes + maskRowBytes) * size) << qint32(0) << qint32(0)
        << quint32(bitsPerPixel == 8 ? 256 : 0) << quint32(0);
    if (bitsPerPixel == 8)
        for (QRgb c : indexed.colorTable())
            out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            if (bitsPerPixel == 8) {
                out << quint8(indexed.pixelIndex(x, y));
            } else {
                const QRgb c = argb.pixel(x, y);
                out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(qAlpha(c));
            }
        }
        for (int pad = size * bitsPerPixel / 8; pad < colourRowBytes; ++pad) out << quint8(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRowBytes, '\0');
        for (int x = 0; x < size; ++x)
            if (qAlpha(argb.pixel(x, y)) < 128) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), row.size());
    }
    return bytes;
}

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 0);
    return bytes;
}

struct IconImage {
    int size;
    int bitsPerPixel;
};
/** 256 pixels at 32 bits; 48, 32 and 16 pixels at 32 and at 8 bits. */
constexpr std::array kIconImages{IconImage{256, 32}, IconImage{48, 32}, IconImage{32, 32}, IconImage{16, 32},
                                 IconImage{48, 8},   IconImage{32, 8},  IconImage{16, 8}};

QByteArray iconFile() {
    std::vector<QByteArray> images;
    for (const IconImage& icon : kIconImages) {
        const QImage picture = drawIcon(icon.size);
        images.push_back(icon.size == 256 ? pngBytes(picture) : bmpIconImage(picture, icon.bitsPerPixel));
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(kIconImages.size());
    quint32 offset = 6 + 16 * kIconImages.size();
    for (std::size_t i = 0; i < kIconImages.size(); ++i) {
        const IconImage& icon = kIconImages[i];
        // Width and height 0 mean 256; a colour count of 0 means 256 or more colours.
        out << quint8(icon.size % 256) << quint8(icon.size % 256) << quint8(0) << quint8(0) << quint16(1)
            << quint16(icon.bitsPerPixel) << quint32(images[i].size()) << offset;
        offset += images[i].size();
    }
    for (const QByteArray& image : images) out.writeRawData(image.constData(), image.size());
    return bytes;
}

// ======================================================================================================
// Windows version resource and manifest
// ======================================================================================================

const QString kDescription = QStringLiteral(
    "Explore how radiation is emited from objects with temperature greater than absolute zero");
const QString kLongVersion = QStringLiteral("2026 www.brightnook.example");

QByteArray resourceScript() {
    return QStringLiteral(
               R"(// Windows resources of Sableform Radiation: icon, manifest and version information.
// Generated by tools/make_assets (target generate-assets); edit the generator, not this file.

IDI_ICON1 ICON "emitra.ico"

// 1 = the manifest Windows reads when it starts the process; 24 = RT_MANIFEST.
1 24 "emitra.manifest"

1 VERSIONINFO
FILEVERSION 1,0,0,0
PRODUCTVERSION 1,0,0,0
FILEFLAGSMASK 0x3F
FILEFLAGS 0x0
FILEOS 0x40004
FILETYPE 0x1
FILESUBTYPE 0x0
// FILEOS 0x40004: Windows NT, 32/64-bit API; FILETYPE 0x1: an application.
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "040904B0"
        BEGIN
            VALUE "CompanyName", "Brightnook"
            VALUE "FileDescription", "%1"
            VALUE "FileVersion", "1.0.0.0"
            VALUE "InternalName", "Emitra"
            VALUE "LegalCopyright", "Copyright (C) 2026 Brightnook"
            VALUE "LongVersion", "%2"
            VALUE "OriginalFilename", "sableform-radiation.exe"
            VALUE "PackageInfo", "%1"
            VALUE "ProductName", "Sableform Radiation"
            VALUE "ProductVersion", "1-0"
            VALUE "Release", "Final"
        END
    END
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x409, 1200
    END
END
)")
        .arg(kDescription, kLongVersion)
        .toUtf8();
}

QByteArray manifest() {
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<!-- Generated by tools/make_assets (target generate-assets); edit the generator, not this file. -->
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <assemblyIdentity type="win32" name="Brightnook.SableformRadiation" version="1.0.0.0"/>
  <description>%1</description>
  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v3">
    <security>
      <requestedPrivileges>
        <!-- Runs with the rights of the user who starts it; never asks for elevation. -->
        <requestedExecutionLevel level="asInvoker" uiAccess="false"/>
      </requestedPrivileges>
    </security>
  </trustInfo>
  <compatibility xmlns="urn:schemas-microsoft-com:compatibility.v1">
    <application>
      <!-- Windows 7 -->
      <supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>
      <!-- Windows 8 -->
      <supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/>
      <!-- Windows 8.1 -->
      <supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>
      <!-- Windows 10 -->
      <supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>
    </application>
  </compatibility>
  <dependency>
    <dependentAssembly>
      <!-- Common controls version 6: the system's current look for native controls and dialogs. -->
      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0"
                        processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
    </dependentAssembly>
  </dependency>
</assembly>
)")
        .arg(kDescription)
        .toUtf8();
}

// ======================================================================================================
// The key-terms document
// ======================================================================================================

struct KeyTerm {
    const char* term;
    const char* definition;  // rich text: entities, <sup> and <sub>
};

struct KeyTermSection {
    const char* heading;
    std::vector<KeyTerm> terms;
};

const std::vector<KeyTermSection> kKeyTerms{
    {"Radiation and temperature",
     {
         {"Thermal radiation",
          "The electromagnetic energy that every object gives off because of its temperature. Anything "
          "warmer than absolute zero emits it, over a broad range of wavelengths. The hotter the object, the "
          "more it emits in total and the shorter the wavelengths it emits most strongly."},
         {"Black-body radiation",
          "The thermal radiation of a perfect emitter, a black body, which absorbs all radiation that falls "
          "on it and emits the most that any object of its temperature can. No real object is a perfect "
          "emitter, so black-body radiation is the upper limit of what an object of that temperature emits. "
          "The curves on the Explore and Past/Future Sun pages are black-body spectra."},
         {"Absolute zero",
          "The lowest possible temperature: 0 K = &minus;273.15 &deg;C = &minus;459.67 &deg;F. The kelvin "
          "scale (K) starts there; a change of 1 K is the same size as a change of 1 &deg;C. Every object "
          "above absolute zero emits thermal radiation, even an ice cube at 273 K."},
         {"Emission",
          "Giving off radiation. When an object emits a photon, its energy decreases by the photon's energy; "
          "unless something supplies energy, the object cools."},
         {"Absorption",
          "Capturing radiation. The energy of an absorbed photon is added to the object: in most materials "
          "it becomes heat, in a green plant partly chemical energy through photosynthesis. We cannot see "
          "light that an object absorbs: a black object absorbs all colours of visible light."},
         {"Reflection",
          "Radiation bouncing off a surface. The object's energy does not change. The colours an object "
          "reflects are the colours we see: a leaf reflects some green light and much near infrared."},
         {"Transmission",
          "Radiation passing through a material, as visible light passes through glass or near infrared "
          "through clear air. The material's energy does not change."},
     }},
    {"Light and the electromagnetic spectrum",
     {
         {"Wavelength",
          "The distance between two successive peaks (or troughs) of a wave. Electromagnetic wavelengths "
          "range from less than the size of an atom to hundreds of kilometres. The program measures them in "
          "nanometres: 1 nm = 10<sup>&minus;9</sup> m, a millionth of a millimetre."},
         {"Photon",
          "A massless packet of radiation energy that travels at the speed of light, 299,792,458 m/s, "
          "carried by its electric and magnetic fields: hence electromagnetic (EM) radiation. The shorter "
          "its wavelength, the more energy a photon carries."},
         {"Electromagnetic spectrum",
          "The whole range of wavelengths of electromagnetic radiation, from gamma rays and X-rays through "
          "ultraviolet, visible light and infrared to microwaves and radio waves. Visible light is a small "
          "part of it. The program divides the part that matters for thermal radiation into the bands below; "
          "other sources draw some of the borders a little differently (UV-C is often given as 100 to 280 "
          "nm, UV-B as 280 to 315 nm, UV-A as 315 to 400 nm)."},
         {"X-ray", "Wavelengths up to 7 nm. Emitted thermally only by extremely hot matter."},
         {"UV-C",
          "Ultraviolet from 7 to 200 nm in the program. It breaks oxygen molecules apart high in the "
          "atmosphere, which forms the ozone of the stratosphere; none reaches the ground."},
         {"UV-B",
          "Ultraviolet from 200 to 316 nm in the program. Mostly absorbed by stratospheric ozone; what gets "
          "through causes sunburn and can damage living cells."},
         {"UV-A",
          "Ultraviolet from 316 to 380 nm in the program. Most of the ultraviolet that reaches the ground is "
          "UV-A; it tans and ages the skin."},
         {"Visible light",
          "380 to 760 nm: the wavelengths our eyes detect, from violet (380 to 450 nm) through blue (450 to "
          "490 nm), green (490 to 560 nm), yellow (560 to 590 nm) and orange (590 to 630 nm) to red (630 to "
          "760 nm). The colour of visible light belongs to its wavelength."},
         {"Near infrared (NIR)",
          "760 to 2,500 nm, just longer than red light and invisible to us. About 45% of the Sun's radiation "
          "is NIR. Healthy leaves reflect it strongly and water absorbs it, which is why vegetation looks "
          "bright and lakes look dark in a near-infrared photograph."},
         {"Mid infrared (MIR)",
          "2,500 to 10,000 nm. Objects at everyday temperatures emit most strongly near its long end: a "
          "person at 310 K peaks at about 9,350 nm."},
         {"Far infrared (FIR)",
          "10,000 to 100,000 nm, also called thermal infrared. Cool objects such as ice (peak near 10,600 nm "
          "at 273 K) and much of the Earth's own emission fall here; greenhouse gases absorb much of it."},
     }},
    {"The laws of thermal radiation",
     {
         {"Peak wavelength",
          "The wavelength at which an object's emission is strongest: the top of its spectrum curve. It gets "
          "shorter as the object gets hotter."},
         {"Wien's displacement law",
          "The peak wavelength is inversely proportional to the temperature: &lambda;<sub>peak</sub> = "
          "2,897,769 nm&middot;K / T. The Sun at 5700 K peaks at about 508 nm (blue-green), a 3045 K light "
          "bulb at about 952 nm (near infrared), a person at 310 K at about 9,350 nm."},
         {"Total emission",
          "The energy an object radiates each second from each square metre of its surface, over all "
          "wavelengths together, in watts per square metre (W/m<sup>2</sup>): the area under its spectrum "
          "curve."},
         {"Stefan-Boltzmann law",
          "The total emission of a black body grows with the fourth power of its temperature: E = &sigma; "
          "T<sup>4</sup>, with &sigma; = 5.67 &times; 10<sup>&minus;8</sup> "
          "W/(m<sup>2</sup>&middot;K<sup>4</sup>). Doubling the temperature multiplies the emission by 16. "
          "The Sun's surface at 5700 K emits about 6.0 &times; 10<sup>7</sup> W/m<sup>2</sup>, a person at "
          "310 K about 524 W/m<sup>2</sup>."},
         {"Planck's law",
          "The exact shape of a black body's spectrum: the energy emitted at each wavelength &lambda; at "
          "temperature T is 2&pi;hc<sup>2</sup> / (&lambda;<sup>5</sup> (e<sup>hc/&lambda;kT</sup> &minus; "
          "1)), with Planck's constant h = 6.626 &times; 10<sup>&minus;34</sup> J&middot;s, the speed of "
          "light c and Boltzmann's constant k = 1.381 &times; 10<sup>&minus;23</sup> J/K. The program draws "
          "its spectra with it; Wien's and the Stefan-Boltzmann law both follow from it."},
     }},
    {"Surfaces and energy budgets",
     {
         {"Albedo",
          "The fraction of the radiation reaching a surface that it reflects, from 0 (absorbs everything) to "
          "1 (reflects everything). It depends on the spectrum of the incoming radiation: the albedos on the "
          "Radiation Budgets page are for today's sunlight, from 0.05 for water to 0.85 for snow."},
         {"Specific heat",
          "The energy that raises the temperature of 1 kg of a material by 1 K, in J/(kg&middot;K). With a "
          "high specific heat a material warms and cools slowly: water, 4,182 J/(kg&middot;K), has the "
          "second highest of all common solids and liquids; dry soil has about 800 J/(kg&middot;K)."},
         {"Radiation budget",
          "The rate at which a surface absorbs radiation compared with the rate at which it emits radiation, "
          "both in W/m<sup>2</sup>. When the two rates are equal, its temperature stays constant."},
         {"Surplus and deficit",
          "A surplus: more radiation absorbed than emitted; the object gains energy and, unless the energy "
          "goes into photosynthesis, warms. A deficit: more emitted than absorbed; the object loses energy "
          "and most likely cools, as the ground does at night."},
         {"Diurnal heating",
          "The daily cycle of warming by day and cooling at night. Its size depends on the Sun's angle above "
          "the horizon, the hours of daylight, and the surface's albedo and specific heat. With a clear sky "
          "the surface is coldest around sunrise and warmest after local noon, when absorbed and emitted "
          "radiation balance."},
     }},
    {"The Sun and the atmosphere",
     {
         {"Luminosity",
          "The total power a star radiates into space: about 3.8 &times; 10<sup>26</sup> W for the Sun "
          "today. The Sun grows roughly 10% more luminous every billion years; 4.5 billion years ago it was "
          "about 77% as bright as now, and its surface cooler."},
         {"Greenhouse gases",
          "Gases such as water vapour, carbon dioxide, methane and nitrous oxide that let most sunlight "
          "through but absorb the far infrared the Earth's surface emits, and emit part of it back down. "
          "They keep the surface far warmer than it would be without them."},
         {"Stratosphere and ozone",
          "The stratosphere is the layer of the atmosphere from roughly 10 to 50 km up, above the "
          "troposphere where the weather occurs. There UV-C splits oxygen molecules (O<sub>2</sub>) into "
          "atoms that join other oxygen molecules to form ozone (O<sub>3</sub>), which absorbs UV-B. The "
          "absorbed ultraviolet warms the stratosphere, which caps the troposphere below it."},
     }},
    {"Other ways heat moves",
     {
         {"Conduction",
          "Heat passing through matter by direct contact, molecule to molecule, from warmer to cooler: the "
          "ground warms the thin layer of air touching it."},
         {"Convection",
          "Heat carried by a moving fluid, air or water: warm air rises and cooler air sinks to take its "
          "place."},
         {"Latent heat",
          "Energy taken up or given off when a substance changes phase without changing temperature. "
          "Evaporating water takes up about 2.5 &times; 10<sup>6</sup> J per kilogram from the surface; the "
          "vapour gives it back to the air where it condenses into clouds. The Radiation Budgets page leaves "
          "conduction, convection and latent heat out: its surfaces heat and cool by radiation alone."},
     }},
};

/** Lays out the key terms on Letter pages: a title, section headings, and each term with its definition,
 *  never split between pages; a footer with the page number. Set in a single face, Nimbus Sans Regular,
 *  with size and colour for emphasis: the PDF writer keeps its embedded fonts in a hash whose order
 *  changes from one process to the next, and with a second face the file would differ between runs. */
class KeyTermsDocument {
  public:
    explicit KeyTermsDocument(const QString& path) : writer_(path) {
        writer_.setPageSize(QPageSize(QPageSize::Letter));
        writer_.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
        writer_.setResolution(300);
        writer_.setTitle(QStringLiteral("Radiation Key Terms"));
        writer_.setCreator(QStringLiteral("Brightnook"));
        painter_.begin(&writer_);
        page_ = painter_.viewport();
        contentBottom_ = page_.height() - points(30);
    }

    void title() {
        block(QStringLiteral(
                  "<p style='font-size:26pt; color:#1e2a4a'>Radiation Key Terms</p>"
                  "<p style='font-size:12pt; color:#50596e'>Sableform Radiation &middot; Brightnook</p>"
                  "<p style='font-size:11pt'>The words the lessons, challenges and Big Ideas use, with "
                  "the values the program works with. Wavelengths are in nanometres (nm), "
                  "temperatures in kelvin (K).</p>"),
              points(10));
    }

    void section(const KeyTermSection& section) {
        const QString heading =
            QStringLiteral("<p style='font-size:15pt; color:#2a5aa0'>%1</p>").arg(section.heading);
        bool first = true;
        for (const KeyTerm& term : section.terms) {
            const QString entry =
                QStringLiteral("<p><span style='font-size:12.5pt; color:#1e2a4a'>%1</span><br/>%2</p>")
                    .arg(QString::fromUtf8(term.term), QString::fromUtf8(term.definition));
            if (first) {
                // A heading stays with its first term.
                if (y_ + height(heading) + height(entry) > contentBottom_) newPage();
                block(heading, points(2));
                first = false;
            }
            block(entry, points(7));
        }
        y_ += points(8);
    }

    void finish() {
        drawFooter();
        painter_.end();
    }

  private:
    double points(double pt) const { return pt * writer_.resolution() / 72.0; }

    std::unique_ptr<QTextDocument> layout(const QString& html) {
        auto document = std::make_unique<QTextDocument>();
        document->documentLayout()->setPaintDevice(&writer_);
        QFont font(kFontFamily);
        font.setPointSizeF(11);
        document->setDefaultFont(font);
        document->setDocumentMargin(0);
        document->setTextWidth(page_.width());
        document->setHtml(html);
        return document;
    }

    double height(const QString& html) { return layout(html)->size().height(); }

    void block(const QString& html, double spaceAfter) {
        const auto document = layout(html);
        if (y_ + document->size().height() > contentBottom_) newPage();
        painter_.save();
        painter_.translate(0, y_);
        document->drawContents(&painter_);
        painter_.restore();
        y_ += document->size().height() + spaceAfter;
    }

    void newPage() {
        drawFooter();
        writer_.newPage();
        ++pageNumber_;
        y_ = 0;
    }

    void drawFooter() {
        QFont font(kFontFamily);
        font.setPointSizeF(9);
        painter_.setFont(font);
        painter_.setPen(QColor(110, 116, 130));
        const QRectF line(0, page_.height() - points(14), page_.width(), points(14));
        painter_.drawText(line, Qt::AlignLeft | Qt::AlignBottom,
                          QStringLiteral("Sableform Radiation – Key Terms"));
        painter_.drawText(line, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Page %1").arg(pageNumber_));
    }

    QPdfWriter writer_;
    QPainter painter_;
    QRect page_;
    double contentBottom_ = 0;
    double y_ = 0;
    int pageNumber_ = 1;
};

/** The PDF writer stamps the current time into the document's information; replace it with a fixed
 *  time of the same length, so the file does not change from one run to the next. */
QByteArray withFixedCreationDate(QByteArray pdf) {
    const QByteArray key = "/CreationDate (D:";
    const qsizetype at = pdf.indexOf(key);
    if (at >= 0) pdf.replace(at + key.size(), 14, "20260101000000");
    return pdf;
}

// ======================================================================================================
// Writing the files
// ======================================================================================================

class Output {
  public:
    explicit Output(const QString& root) : root_(root) {}

    bool ok() const { return ok_; }

    void write(const QString& relativePath, const QByteArray& bytes) {
        QFile file(prepare(relativePath));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) fail(relativePath);
    }

    void write(const QString& relativePath, const QImage& image) {
        if (!image.save(prepare(relativePath), "PNG", 0)) fail(relativePath);
    }

    void writeKeyTerms(const QString& relativePath) {
        const QString path = prepare(relativePath);
        {
            KeyTermsDocument document(path);
            document.title();
            for (const KeyTermSection& section : kKeyTerms) document.section(section);
            document.finish();
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(relativePath);
            return;
        }
        const QByteArray pdf = file.readAll();
        file.close();
        write(relativePath, withFixedCreationDate(pdf));
    }

  private:
    QString prepare(const QString& relativePath) {
        const QString path = root_.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        return path;
    }
    void fail(const QString& relativePath) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(root_.filePath(relativePath)));
        ok_ = false;
    }

    QDir root_;
    bool ok_ = true;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");  // draws into files only: no display needed
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets <repository root>\n");
        return 2;
    }
    // The font database names a family with its foundry: "Nimbus Sans [urw]".
    if (QFontInfo(QFont(kFontFamily)).family().section(QStringLiteral(" ["), 0, 0) != kFontFamily) {
        std::fprintf(stderr, "make_assets: the font \"Nimbus Sans\" is missing (Debian: fonts-urw-base35)\n");
        return 1;
    }

    Output out(QString::fromLocal8Bit(argv[1]));
    out.write("assets/Brightnooksmall.png", drawLogo());

    const BandFrame landscape = renderLandscape();
    out.write("assets/OpeningPicVisOs.png", landscape.colourPicture());
    out.write("assets/OpeningPicRedOs.png", landscape.bandPicture(&Bands::red));
    out.write("assets/OpeningPicGreenOs.png", landscape.bandPicture(&Bands::green));
    out.write("assets/OpeningPicBlueOs.png", landscape.bandPicture(&Bands::blue));
    out.write("assets/OpeningPicNIRs.png", landscape.bandPicture(&Bands::nir));

    const BandFrame fabrics = renderFabrics();
    out.write("assets/BlackFabricsVISs.png", fabrics.colourPicture());
    out.write("assets/BlackFabricsNIRsm.png", fabrics.bandPicture(&Bands::nir));

    out.writeKeyTerms("assets/docs/RadiationKeyTerms.pdf");

    out.write("app/win/emitra.ico", iconFile());
    out.write("app/win/emitra.rc", resourceScript());
    out.write("app/win/emitra.manifest", manifest());
    return out.ok() ? 0 : 1;
}
