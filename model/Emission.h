#pragma once
// Thermal emission of an ideal emitter (a black body): Planck's law sampled on the program's wavelength
// grid, Wien's displacement law, the Stefan-Boltzmann law and the split of a spectrum into spectral bands.
// Pure functions: nothing here needs a window, and nothing that depends on a temperature is kept between
// calls.
#include <array>
#include <cstdint>
#include <span>

namespace model {

/** Last index of a spectrum row [nm]; rows are indexed by whole nanometres 0..100000. */
inline constexpr int kLastWavelength = 100000;
/** Number of elements of a spectrum row. */
inline constexpr int kSpectrumSize = kLastWavelength + 1;
/** Number of sample wavelengths of every spectrum. */
inline constexpr int kGridPoints = 14000;
/** Number of spectral bands; band rows are indexed 0..13 and index 0 is unused. */
inline constexpr int kBandCount = 13;
/** One value per band, indexed by band number 1..13 (index 0 unused). */
using BandRow = std::array<double, kBandCount + 1>;

/** The sample wavelengths of every spectrum [nm], in order: the odd whole numbers 1, 3, ..., 9999, then
 *  10000, 10010, ..., 99990 (14000 points; 100000 is not a point). */
std::span<const int> WavelengthGrid();

/** Planck's law: the spectral exitance of an ideal emitter at `temperatureK` [K] and the wavelength
 *  `wavelengthNm` [nm, at least 1], in W/m^2 per nm. Exactly 0 where the exponential term overflows
 *  (the shortest wavelengths at low temperatures, e.g. 1 to 73 nm at 273 K). */
double PlanckSample(double temperatureK, int wavelengthNm);

/** Writes the spectrum at `temperatureK` [K] into `row` (kSpectrumSize elements, indexed by wavelength in
 *  nm), in W/m^2 per nm: every grid point is overwritten with PlanckSample, every other element is left
 *  as it is. Returns the largest sample, taken over the grid in order starting from -1, in W/m^2 per nm. */
double FillSpectrum(double temperatureK, std::span<double> row);

/** Wien's displacement law: the wavelength of the highest spectral exitance at `temperatureK` [K], in nm
 *  (2897769 nm*K / T). */
double PeakWavelength(double temperatureK);

/** Stefan-Boltzmann law: the total exitance of an ideal emitter at `temperatureK` [K], in W/m^2
 *  (5.67e-08 W/(m^2*K^4) * T^4). */
double TotalEmission(double temperatureK);

/** Sums a spectrum row (kSpectrumSize elements, W/m^2 per nm) over the 13 bands whose upper edges [nm]
 *  `upperEdges` holds at indexes 1..13, writing `sums` 1..13 in W/m^2 (index 0 is not touched). Every
 *  whole index of a band is visited and weighted by the nanometres it stands for: band 1 takes the odd
 *  indices 1..edge(1) weighted by 2 * index, bands 2..12 every index from trunc(edge(b-1)) to edge(b)
 *  weighted by 2, band 13 every 10th index from trunc(edge(12)) to edge(13) weighted by 10. The row is
 *  expected to hold 0 away from WavelengthGrid, and the edges must not exceed kLastWavelength. */
void BandSums(std::span<const double> spectrum, const BandRow& upperEdges, BandRow& sums);

/** The share of each band in the spectrum's emission, in percent: `percent` 1..13 = 100 * BandSums / the
 *  total of the 13 sums (index 0 is not touched). A spectrum without emission (a total of 0) gives 0 in
 *  every band. */
void BandPercentages(std::span<const double> spectrum, const BandRow& upperEdges, BandRow& percent);

/** The upper edges of the program's 13 bands [nm]: X-ray 7, UV-C 200, UV-B 316, UV-A 380, six visible
 *  bands up to 450, 490, 560, 590, 630 and 760, near infrared 2500, mid infrared 10000, far infrared
 *  100000 (index 0 holds 0). */
BandRow DefaultBandEdges();

}  // namespace model
