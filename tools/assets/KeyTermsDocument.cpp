// The key-terms document, assets/docs/RadiationKeyTerms.pdf: the glossary the Key Terms menu opens.

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <memory>
#include <vector>

#include "Assets.h"

namespace make_assets {
namespace {

// One glossary entry. Section() wraps both strings in its HTML through QString::fromUtf8, so the
// term is set as rich text inside a span, just as the definition is set after the line break.
struct KeyTerm {
    const char* term;
    const char* definition;  // rich text: entities, <sup> and <sub>
};

// A heading and its entries, printed in vector order. With an empty terms vector, section() draws
// no heading and only adds the gap after the section.
struct KeyTermSection {
    const char* heading;
    std::vector<KeyTerm> terms;
};

// The whole glossary in print order: writeKeyTerms passes each section to
// KeyTermsDocument::section in turn, so reordering this vector reorders the PDF's pages.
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
    // The page size, margins and resolution are set before painter_.begin, which opens the first
    // page with them. The viewport read afterwards gives the drawing area in device pixels, and
    // contentBottom_ keeps the lowest 30 points of it free for the footer.
    explicit KeyTermsDocument(QIODevice* device) : writer_(device) {
        writer_.setPageSize(QPageSize(QPageSize::Letter));
        writer_.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
        // Points() reads this resolution, so it must be set before contentBottom_ is computed
        // below. At 300 dpi, points(30) is 30 * 300 / 72 = 125 pixels.
        writer_.setResolution(300);
        writer_.setTitle(QStringLiteral("Radiation Key Terms"));
        writer_.setCreator(QStringLiteral("Brightnook"));
        // The painter targets the writer for the document's whole life, until finish() ends it.
        painter_.begin(&writer_);
        page_ = painter_.viewport();
        contentBottom_ = page_.height() - points(30);
    }

    // The title is the first block, drawn at y_ = 0 on page 1, with 10 points of space before the
    // first section heading.
    void title() {
        block(QStringLiteral(
                  "<p style='font-size:26pt; color:#1e2a4a'>Radiation Key Terms</p>"
                  "<p style='font-size:12pt; color:#50596e'>Sableform Radiation &middot; Brightnook</p>"
                  "<p style='font-size:11pt'>The words the lessons, challenges and Big Ideas use, with "
                  "the values the program works with. Wavelengths are in nanometres (nm), "
                  "temperatures in kelvin (K).</p>"),
              points(10));
    }

    // Each entry is laid out as its own block, so a page break can fall only between entries and
    // an entry is never split across pages. The heading is checked together with the first entry,
    // so a heading is never left alone at a page's foot.
    void section(const KeyTermSection& section) {
        const QString heading =
            QStringLiteral("<p style='font-size:15pt; color:#2a5aa0'>%1</p>").arg(section.heading);
        bool first = true;
        for (const KeyTerm& term : section.terms) {
            const QString entry =
                QStringLiteral("<p><span style='font-size:12.5pt; color:#1e2a4a'>%1</span><br/>%2</p>")
                    .arg(QString::fromUtf8(term.term), QString::fromUtf8(term.definition));
            // Measuring heading plus first entry before drawing either means the page breaks once,
            // before the heading. Block() then finds room for both, because y_ is back at the top.
            if (first) {
                // A heading stays with its first term.
                if (y_ + height(heading) + height(entry) > contentBottom_) newPage();
                // Only 2 points separate a heading from its first term, against 7 points between
                // terms.
                block(heading, points(2));
                first = false;
            }
            // Block() checks this entry alone against contentBottom_ and starts a new page when
            // its height would cross it.
            block(entry, points(7));
        }
        // The extra 8 points, added to the 7 after the last entry, give 15 points (62.5 pixels at
        // 300 dpi) before the next heading. This may leave y_ past contentBottom_, and the next
        // block() call then starts a new page.
        y_ += points(8);
    }

    // Draws the last page's footer, which newPage() has not done, and ends the painter so the PDF
    // is completed on the device. WriteKeyTerms calls it before reading the buffer.
    void finish() {
        drawFooter();
        painter_.end();
    }

  private:
    // Converts typographic points (1/72 inch) to device pixels at the writer's resolution. At 300
    // dpi, points(10) is 41.67 pixels and points(7) is 29.17.
    double points(double pt) const { return pt * writer_.resolution() / 72.0; }

    // A fresh document is built for every call. Using the writer as the layout's paint device
    // measures fonts at its 300 dpi, so heights match what is drawn. A zero margin and the page's
    // width as text width make wrapping and height exact. Inline styles in the HTML override the
    // 11-point default only where they set a size or colour.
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

    // Lays out a throwaway copy only to measure it. Block() lays the same HTML out again when
    // drawing, and because the settings are identical both heights agree.
    double height(const QString& html) { return layout(html)->size().height(); }

    // Places one block at the running y_, first starting a new page when the block's bottom would
    // pass contentBottom_. Save and restore undo the translation, so offsets do not accumulate
    // between blocks.
    void block(const QString& html, double spaceAfter) {
        const auto document = layout(html);
        // The check compares only this block's own height. The space after the previous block is
        // already included in y_.
        if (y_ + document->size().height() > contentBottom_) newPage();
        painter_.save();
        painter_.translate(0, y_);
        document->drawContents(&painter_);
        painter_.restore();
        // The space after a block is added here rather than before the next one, so the first
        // block on a fresh page starts exactly at 0.
        y_ += document->size().height() + spaceAfter;
    }

    // The footer must be drawn before writer_.newPage(), while the outgoing page is still current.
    // PageNumber_ is increased only afterwards, so the footer shows the number of the page it sits
    // on.
    void newPage() {
        drawFooter();
        writer_.newPage();
        ++pageNumber_;
        y_ = 0;
    }

    // Sets the painter's own font and pen. The blocks are unaffected because QTextDocument draws
    // with its own formats. The footer's 14-point strip sits at the very bottom of the drawing
    // area, below the 30 points reserved under contentBottom_, leaving a 16-point gap above it.
    void drawFooter() {
        QFont font(kFontFamily);
        font.setPointSizeF(9);
        painter_.setFont(font);
        painter_.setPen(QColor(110, 116, 130));
        const QRectF line(0, page_.height() - points(14), page_.width(), points(14));
        // Both texts share one rectangle: the title is aligned left and the page number right,
        // each on the bottom edge.
        painter_.drawText(line, Qt::AlignLeft | Qt::AlignBottom,
                          QStringLiteral("Sableform Radiation – Key Terms"));
        painter_.drawText(line, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Page %1").arg(pageNumber_));
    }

    // Declared before painter_, so the writer is constructed first and destroyed after the painter
    // that draws on it.
    QPdfWriter writer_;
    QPainter painter_;
    // The drawing area in device pixels, taken from the painter's viewport once, after begin.
    // Every page has the same size, so it is not re-read after a page break.
    QRect page_;
    // The lowest y, in device pixels, that a block's bottom may reach.
    double contentBottom_ = 0;
    // The top of the next block on the current page, in device pixels, reset to 0 by newPage().
    double y_ = 0;
    int pageNumber_ = 1;
};

/** The PDF writer stamps the current time into the document's information; replace it with a fixed
 *  time of the same length, so the file does not change from one run to the next. */
QByteArray withFixedCreationDate(QByteArray pdf) {
    // Only the first occurrence is changed. The 14 characters after "D:" are the YYYYMMDDHHmmSS
    // digits of a PDF date, and writing exactly 14 keeps every later byte at its offset, which the
    // PDF's cross-reference table records. If the key is absent, the bytes are returned unchanged.
    const QByteArray key = "/CreationDate (D:";
    const qsizetype at = pdf.indexOf(key);
    if (at >= 0) pdf.replace(at + key.size(), 14, "20260101000000");
    return pdf;
}

}  // namespace

// Renders the whole PDF into memory, fixes its creation date, and hands it to Output. A write
// failure is then reported by Output and shows in ok(), not here.
void writeKeyTerms(Output& out) {
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        // The buffer must be open for writing before the PDF writer starts sending bytes to it.
        buffer.open(QIODevice::WriteOnly);
        KeyTermsDocument document(&buffer);
        document.title();
        // Sections are laid out one after another on shared pages: a new section starts on the
        // same page as the previous one whenever its heading and first entry fit.
        for (const KeyTermSection& section : kKeyTerms) document.section(section);
        document.finish();
    }
    out.write("assets/docs/RadiationKeyTerms.pdf", withFixedCreationDate(pdf));
}

}  // namespace make_assets
