#pragma once
// The main window: the one place where the subsystems meet. Its fields are the state they share; its
// methods are spread over app/, export/ and the window/ folders of the subsystems (model/window/,
// explore/window/, sun/window/, budget/window/, lessons/window/), each file holding one subsystem's part
// of the class.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/WindowSide.h"
#include "framework/Types.h"
#include "framework/Window.h"
#include "model/Emission.h"

struct SpectrumChartStyle;
namespace budget {
enum class Experiment : int;  // budget/Experiment.h
struct BudgetRunStart;        // budget/SurfaceMaterials.h
struct BudgetSeries;          // budget/Simulations.h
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

    // ---- Controls, in creation order; each is made and kept by its row in app/MainWindowControls.cpp --
    fw::TabPanel& RadTabPanel() { return Created(radTabPanel_); }
    fw::ScrollBar& TemperatureScrollBar() { return Created(temperatureScrollBar_); }
    fw::Label& TemperatureLabel() { return Created(temperatureLabel_); }
    fw::Label& TemperatureOutLabel() { return Created(temperatureOutLabel_); }
    fw::PopupMenu& ScalePopupMenuA() { return Created(scalePopupMenuA_); }
    fw::Canvas& BrightnookCanvasA() { return Created(brightnookCanvasA_); }
    fw::Canvas& EmitraCanvas() { return Created(emitraCanvas_); }
    fw::PopupMenu& CompareToPopupMenu() { return Created(compareToPopupMenu_); }
    fw::Canvas& SunCanvas() { return Created(sunCanvas_); }
    fw::Canvas& DecreaseTemperature1Canvas() { return Created(decreaseTemperature1Canvas_); }
    fw::Canvas& IncreaseTemperature1Canvas() { return Created(increaseTemperature1Canvas_); }
    fw::Canvas& DecreaseTemperature100Canvas() { return Created(decreaseTemperature100Canvas_); }
    fw::Canvas& IncreaseTemperature100Canvas() { return Created(increaseTemperature100Canvas_); }
    fw::Canvas& BrightnookCanvasB() { return Created(brightnookCanvasB_); }
    fw::PopupMenu& ScalePopupMenuB() { return Created(scalePopupMenuB_); }
    fw::CheckBox& CurrentSunCheckBox() { return Created(currentSunCheckBox_); }
    fw::Label& TimeFromNowLabel() { return Created(timeFromNowLabel_); }
    fw::Label& TimeFromNowOutLabel() { return Created(timeFromNowOutLabel_); }
    fw::ScrollBar& TimeFromNowScrollBar() { return Created(timeFromNowScrollBar_); }
    fw::Canvas& DecreaseTimeCanvas() { return Created(decreaseTimeCanvas_); }
    fw::Canvas& IncreaseTimeCanvas() { return Created(increaseTimeCanvas_); }
    fw::Label& PastLabel() { return Created(pastLabel_); }
    fw::CheckBox& SpectrumCheckBoxA() { return Created(spectrumCheckBoxA_); }
    fw::CheckBox& DetailsCheckBoxA() { return Created(detailsCheckBoxA_); }
    fw::CheckBox& SpectrumCheckBoxB() { return Created(spectrumCheckBoxB_); }
    fw::CheckBox& DetailsCheckBoxB() { return Created(detailsCheckBoxB_); }
    fw::Canvas& RadiationBudgetCanvas() { return Created(radiationBudgetCanvas_); }
    fw::PopupMenu& BudgetCyclePopupMenu() { return Created(budgetCyclePopupMenu_); }
    fw::Label& SpecificHeatLabel() { return Created(specificHeatLabel_); }
    fw::Label& SpecificHeatOutLabel() { return Created(specificHeatOutLabel_); }
    fw::PopupMenu& CommonMaterialsPopupMenu() { return Created(commonMaterialsPopupMenu_); }
    fw::Label& AlbedoLabel() { return Created(albedoLabel_); }
    fw::Label& AlbedoOutLabel() { return Created(albedoOutLabel_); }
    fw::Canvas& BrightnookCanvasC() { return Created(brightnookCanvasC_); }
    fw::Canvas& BrightnookCanvas0() { return Created(brightnookCanvas0_); }
    fw::CheckBox& GroundTemperatureCheckBox() { return Created(groundTemperatureCheckBox_); }
    fw::Canvas& IntroductionCanvas() { return Created(introductionCanvas_); }
    fw::PopupMenu& IntroductionPopupMenu() { return Created(introductionPopupMenu_); }
    fw::Canvas& AboutCanvas() { return Created(aboutCanvas_); }
    fw::PopupMenu& ChallengePopupMenuA() { return Created(challengePopupMenuA_); }
    fw::TextArea& ChallengeTextAreaA() { return Created(challengeTextAreaA_); }
    fw::PopupMenu& ChallengePopupMenuB() { return Created(challengePopupMenuB_); }
    fw::TextArea& ChallengeTextAreaB() { return Created(challengeTextAreaB_); }
    fw::PopupMenu& ChallengePopupMenuC() { return Created(challengePopupMenuC_); }
    fw::TextArea& ChallengeTextAreaC() { return Created(challengeTextAreaC_); }
    fw::Label& FutureLabel1() { return Created(futureLabel1_); }
    fw::CheckBox& IncomingRadiationCheckBox() { return Created(incomingRadiationCheckBox_); }
    fw::CheckBox& OutgoingRadiationCheckBox() { return Created(outgoingRadiationCheckBox_); }
    fw::Label& FutureLabel() { return Created(futureLabel_); }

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

    // ---- Model (model/window/) -------------------------------------------------------------------------
    /// Recomputes Sf, Emax, PeakWavelength and TotalEnergy from TemperatureK.
    void CalculateSpectrum();
    /// Computes the six comparison objects' spectra and values from Tcommon (once, at open).
    void CalculateCommonSpectrum();
    /// Total emission sigma*T^4 [W/m^2] of a temperature [K].
    double CalculateEmitraOut(double temperatureK);
    /// Percent of a spectrum's emission in bands 1..13 (edges from SpectrumF), written to E(1..13).
    void CalculateSpectrumEnergy(std::span<const double> S, model::BandRow& E);

    // ---- Spectrum explorer (explore/window/) -----------------------------------------------------------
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

    // ---- Sun through time (sun/window/) ----------------------------------------------------------------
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

    // ---- Surface radiation budget (budget/window/) -----------------------------------------------------
    /// The experiment of BudgetCyclePopupMenu's row.
    budget::Experiment BudgetExperiment();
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
    std::optional<budget::BudgetRunStart> ApplySurfaceMaterial(budget::Experiment cycle, int index);
    /// The night/day cycle of the surface in Density, SpecificHeat and Albedo; none without heat capacity.
    std::optional<budget::BudgetSeries> NightDaySimulation(double startTemperature, double layerFactor);
    /// The lamp experiment with the fabric in Density, SpecificHeat and Albedo; none without heat capacity.
    std::optional<budget::BudgetSeries> BlackFabricSimulation(double startTemperature, double layerFactor);

    // ---- Lessons (lessons/window/) ---------------------------------------------------------------------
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

  private:
    /// A control kept at its creation; NilObjectException while the controls are not created yet.
    template <class C>
    static C& Created(C* control) {
        if (!control) throw fw::NilObjectException("the main window's controls are not created yet");
        return *control;
    }

    // The controls, kept as they are created; the layer's window owns them.
    fw::TabPanel* radTabPanel_ = nullptr;
    fw::ScrollBar* temperatureScrollBar_ = nullptr;
    fw::Label* temperatureLabel_ = nullptr;
    fw::Label* temperatureOutLabel_ = nullptr;
    fw::PopupMenu* scalePopupMenuA_ = nullptr;
    fw::Canvas* brightnookCanvasA_ = nullptr;
    fw::Canvas* emitraCanvas_ = nullptr;
    fw::PopupMenu* compareToPopupMenu_ = nullptr;
    fw::Canvas* sunCanvas_ = nullptr;
    fw::Canvas* decreaseTemperature1Canvas_ = nullptr;
    fw::Canvas* increaseTemperature1Canvas_ = nullptr;
    fw::Canvas* decreaseTemperature100Canvas_ = nullptr;
    fw::Canvas* increaseTemperature100Canvas_ = nullptr;
    fw::Canvas* brightnookCanvasB_ = nullptr;
    fw::PopupMenu* scalePopupMenuB_ = nullptr;
    fw::CheckBox* currentSunCheckBox_ = nullptr;
    fw::Label* timeFromNowLabel_ = nullptr;
    fw::Label* timeFromNowOutLabel_ = nullptr;
    fw::ScrollBar* timeFromNowScrollBar_ = nullptr;
    fw::Canvas* decreaseTimeCanvas_ = nullptr;
    fw::Canvas* increaseTimeCanvas_ = nullptr;
    fw::Label* pastLabel_ = nullptr;
    fw::CheckBox* spectrumCheckBoxA_ = nullptr;
    fw::CheckBox* detailsCheckBoxA_ = nullptr;
    fw::CheckBox* spectrumCheckBoxB_ = nullptr;
    fw::CheckBox* detailsCheckBoxB_ = nullptr;
    fw::Canvas* radiationBudgetCanvas_ = nullptr;
    fw::PopupMenu* budgetCyclePopupMenu_ = nullptr;
    fw::Label* specificHeatLabel_ = nullptr;
    fw::Label* specificHeatOutLabel_ = nullptr;
    fw::PopupMenu* commonMaterialsPopupMenu_ = nullptr;
    fw::Label* albedoLabel_ = nullptr;
    fw::Label* albedoOutLabel_ = nullptr;
    fw::Canvas* brightnookCanvasC_ = nullptr;
    fw::Canvas* brightnookCanvas0_ = nullptr;
    fw::CheckBox* groundTemperatureCheckBox_ = nullptr;
    fw::Canvas* introductionCanvas_ = nullptr;
    fw::PopupMenu* introductionPopupMenu_ = nullptr;
    fw::Canvas* aboutCanvas_ = nullptr;
    fw::PopupMenu* challengePopupMenuA_ = nullptr;
    fw::TextArea* challengeTextAreaA_ = nullptr;
    fw::PopupMenu* challengePopupMenuB_ = nullptr;
    fw::TextArea* challengeTextAreaB_ = nullptr;
    fw::PopupMenu* challengePopupMenuC_ = nullptr;
    fw::TextArea* challengeTextAreaC_ = nullptr;
    fw::Label* futureLabel1_ = nullptr;
    fw::CheckBox* incomingRadiationCheckBox_ = nullptr;
    fw::CheckBox* outgoingRadiationCheckBox_ = nullptr;
    fw::Label* futureLabel_ = nullptr;
};
