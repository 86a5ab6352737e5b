// The program's entry point: prepares the layer, runs the start-up and the event loop, and returns the
// exit code of the layer's last step.
#include "app/Emitra.h"

int main(int argc, char** argv) {
    fw::RuntimeInit(argc, argv);
    const int exitCode = _Main();
    return fw::RuntimeExit(exitCode);
}
