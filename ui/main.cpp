// Sysdeck's start-up: read the command line, make the application object and run it until
// it quits.
#include "core/start/standard_streams.h"
#include "ui/program_start.h"

int main(int argc, char** argv) {
    sysdeck::open_missing_standard_streams();
    return start_program(argc, argv);
}
