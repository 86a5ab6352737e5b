// The About page's canvas on the main window.
#include "app/EmitraWindow.h"
#include "app/Pictures.h"
#include "lessons/AboutPage.h"

void EmitraWindow::AboutCanvas_Paint(fw::Canvas&, fw::Graphics& g) {
    lessons::DrawAboutPage(g, AboutCanvas().Height(), Brightnooksmall().get());
}
