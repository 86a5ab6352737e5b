#pragma once
// The pages of the main window's tab panel, RadTabPanel, by the panel's Value: the tabs the controls stand
// on, and the pages the lessons' texts belong to.

enum Page : int {
    kOverviewPage = 0,
    kExplorePage = 1,
    kSunPage = 2,      ///< "Past/Future Sun"
    kBudgetsPage = 3,  ///< "Radiation Budgets"
    kAboutPage = 4,
};
