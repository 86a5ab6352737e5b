#pragma once
// The first text of each graph page's challenge text area: what the page is for, and where the key
// terms are. `cr` is the paragraph separator, Chr(13).

#include <string>

std::string ExploreIntroduction(const std::string& cr);
std::string PastFutureSunIntroduction(const std::string& cr);
std::string RadiationBudgetsIntroduction(const std::string& cr);
