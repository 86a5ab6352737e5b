#pragma once
// The main window: the one place where the subsystems meet. Its fields are the state they share; its
// methods are spread over the subsystem folders (model/, explore/, sun/, budget/, lessons/, export/),
// each file holding one subsystem's part of the class.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/Framework.h"
#include "model/Emission.h"

struct SpectrumChartStyle;
namespace budget {
struct BudgetRunStart;  // budget/SurfaceMaterials.h
struct BudgetSeries;    // budget/Simulations.h
}  // namespace budget

class EmitraWindow : public fw::Window {
  public:
    static constexpr const char* kClassName = "EmitraWindow.EmitraWindow";

    EmitraWindow();
    ~EmitraWindow() override;

    /// The one main window: created, built and opened on the first call.
    static EmitraWindow& ImplicitInstance();

    // ---- Shared state -------------------------------------------------------------------------------
    std::string CR;   ///< Chr(13), the paragraph separator of every lesson text
    std::string Tab;  ///< Chr(9)
    /// Current spectrum [W/m^2 per nm], indexed by wavelength in nm (0..100000); only grid points written.
    std::vector<double> Sf;
    double Emax = 0;  ///< largest sample of the current spectrum [W/m^2 per nm]
    /// Comparison objects' spectra, (object 0..5) x (wavelength 0..100000); row 0 is the Sun at 5700 K.
    std::array<std::vector<double>, 6> Sfcommon;
    std::array<double, 6> EmaxCommon{};
    double PeakWavelength = 0;                        ///< of the current spectrum [nm]
    double TotalEnergy = 0;                           ///< of the current spectrum [W/m^2]
    std::array<std::int64_t, 6> TotalEnergyCommon{};  ///< [W/m^2], fraction dropped
    std::array<double, 6> PeakWavelengthCommon{};     ///< [nm]
    double TemperatureK = 0;                          ///< temperature of the current spectrum [K]
    double Density = 0;                               ///< budget surface material [kg/m^3]
    double SpecificHeat = 0;                          ///< budget surface material [J/(kg K)]
    double Albedo = 0;                                ///< fraction of sunlight the budget surface reflects
    std::array<model::BandRow, 6> CommonSpectrumEnergy{};  ///< percent per band 1..13 of each object
    model::BandRow SpectrumF{};                            ///< upper band edges [nm] at 1..13
    std::array<fw::Color, 14> cSpectrumF{};                ///< band colours at 1..13
    std::array<std::string, 7> CommonObject;               ///< names at 1..6
    std::array<double, 6> Tcommon{};                       ///< comparison temperatures [K]
    model::BandRow SpectrumEnergy{};                       ///< percent per band of the current spectrum

    // ---- Window hooks and events (app/) -------------------------------------------------------------
    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void _CreateControls1();
    void AddMenuHandlers() override;
    void Event_Open() override;
    void Event_Close() override;
    bool _KeyTermsOpenKeyTerms_Action();

    // ---- Control accessors, in creation order (app/) ------------------------------------------------
    fw::TabPanel& RadTabPanel();
    fw::ScrollBar& TemperatureScrollBar();
    fw::Label& TemperatureLabel();
    fw::Label& TemperatureOutLabel();
    fw::PopupMenu& ScalePopupMenuA();
    fw::Canvas& BrightnookCanvasA();
    fw::Canvas& EmitraCanvas();
    fw::PopupMenu& CompareToPopupMenu();
    fw::Canvas& SunCanvas();
    fw::Canvas& DecreaseTemperature1Canvas();
    fw::Canvas& IncreaseTemperature1Canvas();
    fw::Canvas& DecreaseTemperature100Canvas();
    fw::Canvas& IncreaseTemperature100Canvas();
    fw::Canvas& BrightnookCanvasB();
    fw::PopupMenu& ScalePopupMenuB();
    fw::CheckBox& CurrentSunCheckBox();
    fw::Label& TimeFromNowLabel();
    fw::Label& TimeFromNowOutLabel();
    fw::ScrollBar& TimeFromNowScrollBar();
    fw::Canvas& DecreaseTimeCanvas();
    fw::Canvas& IncreaseTimeCanvas();
    fw::Label& PastLabel();
    fw::CheckBox& SpectrumCheckBoxA();
    fw::CheckBox& DetailsCheckBoxA();
    fw::CheckBox& SpectrumCheckBoxB();
    fw::CheckBox& DetailsCheckBoxB();
    fw::Canvas& RadiationBudgetCanvas();
    fw::PopupMenu& BudgetCyclePopupMenu();
    fw::Label& SpecificHeatLabel();
    fw::Label& SpecificHeatOutLabel();
    fw::PopupMenu& CommonMaterialsPopupMenu();
    fw::Label& AlbedoLabel();
    fw::Label& AlbedoOutLabel();
    fw::Canvas& BrightnookCanvasC();
    fw::Canvas& BrightnookCanvas0();
    fw::CheckBox& GroundTemperatureCheckBox();
    fw::Canvas& IntroductionCanvas();
    fw::PopupMenu& IntroductionPopupMenu();
    fw::Canvas& AboutCanvas();
    fw::PopupMenu& ChallengePopupMenuA();
    fw::TextArea& ChallengeTextAreaA();
    fw::PopupMenu& ChallengePopupMenuB();
    fw::TextArea& ChallengeTextAreaB();
    fw::PopupMenu& ChallengePopupMenuC();
    fw::TextArea& ChallengeTextAreaC();
    fw::Label& FutureLabel1();
    fw::CheckBox& IncomingRadiationCheckBox();
    fw::CheckBox& OutgoingRadiationCheckBox();
    fw::Label& FutureLabel();

    // ---- Menu item accessors (app/) ----------------------------------------------------------------
    fw::MenuItem& KeyTermsMenu();
    fw::MenuItem& KeyTermsOpenKeyTerms();
    fw::MenuItem& EditMenu();
    fw::MenuItem& EditSelectAll();
    fw::MenuItem& EditSeparator2();
    fw::MenuItem& EditClear();
    fw::MenuItem& EditPaste();
    fw::MenuItem& EditCopy();
    fw::MenuItem& EditCut();
    fw::MenuItem& EditSeparator1();
    fw::MenuItem& EditUndo();
    fw::MenuItem& FileMenu();
    fw::QuitMenuItem& FileQuit();
    fw::MenuItem& FileSaveGraph();

    // ---- Page switch (app/) --------------------------------------------------------------------------
    void RadTabPanel_Change(fw::TabPanel& sender);

    // ---- Model (model/) ------------------------------------------------------------------------------
    /// Recomputes Sf, Emax, PeakWavelength and TotalEnergy from TemperatureK.
    void CalculateSpectrum();
    /// Computes the six comparison objects' spectra and values from Tcommon (once, at open).
    void CalculateCommonSpectrum();
    /// Total emission sigma*T^4 [W/m^2] of a temperature [K].
    double CalculateEmitraOut(double temperatureK);
    /// Percent of a spectrum's emission in bands 1..13 (edges from SpectrumF), written to E(1..13).
    void CalculateSpectrumEnergy(std::span<const double> S, model::BandRow& E);

    // ---- Spectrum explorer (explore/) ----------------------------------------------------------------
    void SpectrumChart(fw::Graphics& g, const SpectrumChartStyle& style);
    void EmitraCanvas_Paint(fw::Canvas& sender, fw::Graphics& g);
    void TemperatureScrollBar_ValueChanged(fw::ScrollBar& sender);
    void ScalePopupMenuA_Change(fw::Control& sender);
    void CompareToPopupMenu_Change(fw::PopupMenu& sender) { ScalePopupMenuA_Change(sender); }
    void SpectrumCheckBoxA_Action(fw::CheckBox& sender) { ScalePopupMenuA_Change(sender); }
    void DetailsCheckBoxA_Action(fw::CheckBox& sender) { ScalePopupMenuA_Change(sender); }
    void DecreaseTemperature1Canvas_Paint(fw::Canvas& sender, fw::Graphics& g);
    bool DecreaseTemperature1Canvas_MouseDown(fw::Canvas& sender, int x, int y);
    void IncreaseTemperature1Canvas_Paint(fw::Canvas& sender, fw::Graphics& g);
    bool IncreaseTemperature1Canvas_MouseDown(fw::Canvas& sender, int x, int y);
    void DecreaseTemperature100Canvas_Paint(fw::Canvas& sender, fw::Graphics& g);
    bool DecreaseTemperature100Canvas_MouseDown(fw::Canvas& sender, int x, int y);
    void IncreaseTemperature100Canvas_Paint(fw::Canvas& sender, fw::Graphics& g);
    bool IncreaseTemperature100Canvas_MouseDown(fw::Canvas& sender, int x, int y);

    // ---- Sun through time (sun/) ---------------------------------------------------------------------
    void SunCanvas_Paint(fw::Canvas& sender, fw::Graphics& g);
    void ScalePopupMenuB_Change(fw::Control& sender);
    void CurrentSunCheckBox_Action(fw::CheckBox& sender) { ScalePopupMenuB_Change(sender); }
    void SpectrumCheckBoxB_Action(fw::CheckBox& sender) { ScalePopupMenuB_Change(sender); }
    void DetailsCheckBoxB_Action(fw::CheckBox& sender) { ScalePopupMenuB_Change(sender); }
    void TimeFromNowScrollBar_ValueChanged(fw::ScrollBar& sender);
    void DecreaseTimeCanvas_Paint(fw::Canvas& sender, fw::Graphics& g) {
        DecreaseTemperature1Canvas_Paint(sender, g);
    }
    bool DecreaseTimeCanvas_MouseDown(fw::Canvas& sender, int x, int y);
    void IncreaseTimeCanvas_Paint(fw::Canvas& sender, fw::Graphics& g) {
        IncreaseTemperature1Canvas_Paint(sender, g);
    }
    bool IncreaseTimeCanvas_MouseDown(fw::Canvas& sender, int x, int y);

    // ---- Surface radiation budget (budget/) ----------------------------------------------------------
    /// Applies the chosen surface, runs the chosen experiment and draws the budget chart into g.
    void RadiationBudgetChart(fw::Graphics& g);
    void RadiationBudgetCanvas_Paint(fw::Canvas& sender, fw::Graphics& g);
    void BudgetCyclePopupMenu_Change(fw::PopupMenu& sender);
    void CommonMaterialsPopupMenu_Change(fw::Control& sender);
    void GroundTemperatureCheckBox_Action(fw::CheckBox& sender) { CommonMaterialsPopupMenu_Change(sender); }
    void IncomingRadiationCheckBox_Action(fw::CheckBox& sender) { CommonMaterialsPopupMenu_Change(sender); }
    void OutgoingRadiationCheckBox_Action(fw::CheckBox& sender) { CommonMaterialsPopupMenu_Change(sender); }
    /// Copies row `index` of the `cycle`'s material table into Density, SpecificHeat and Albedo and shows
    /// them in SpecificHeatOutLabel and AlbedoOutLabel; returns where the run starts, none when no row of
    /// the night/day table applies.
    std::optional<budget::BudgetRunStart> ApplySurfaceMaterial(int cycle, int index);
    /// The night/day cycle of the surface in Density, SpecificHeat and Albedo; none without heat capacity.
    std::optional<budget::BudgetSeries> NightDaySimulation(double startTemperature, double layerFactor);
    /// The lamp experiment with the fabric in Density, SpecificHeat and Albedo; none without heat capacity.
    std::optional<budget::BudgetSeries> BlackFabricSimulation(double startTemperature, double layerFactor);

    // ---- Lessons (lessons/) --------------------------------------------------------------------------
    bool BrightnookCanvas0_MouseDown(fw::Canvas& sender, int x, int y);
    bool BrightnookCanvasA_MouseDown(fw::Canvas& sender, int x, int y);
    bool BrightnookCanvasB_MouseDown(fw::Canvas& sender, int x, int y);
    bool BrightnookCanvasC_MouseDown(fw::Canvas& sender, int x, int y);
    void IntroductionCanvas_Paint(fw::Canvas& sender, fw::Graphics& g);
    void IntroductionPopupMenu_Change(fw::PopupMenu& sender);
    void AboutCanvas_Paint(fw::Canvas& sender, fw::Graphics& g);
    void ChallengePopupMenuA_Change(fw::PopupMenu& sender);
    void ChallengePopupMenuB_Change(fw::PopupMenu& sender);
    void ChallengePopupMenuC_Change(fw::PopupMenu& sender);

    // ---- Graph export (export/) ----------------------------------------------------------------------
    bool _FileSaveGraph_Action();
};
