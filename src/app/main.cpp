// Maze Rally: parses the command line and runs the game in a window or headless.
#include <cstdio>
#include <iostream>

#include "app/CommandLine.h"
#include "device/headless/HeadlessDriver.h"

int main(int argc, char** argv) {
    mr::CommandLine cli;
    if (auto error = mr::CommandLine::Parse(argc, argv, cli)) {
        std::cerr << "mazerally: " << *error << "\n" << mr::CommandLine::Usage();
        return 2;
    }
    if (cli.help) {
        std::cout << mr::CommandLine::Usage();
        return 0;
    }
    mr::HeadlessDriver::Options options;
    options.dt = cli.dt;
    options.frames = cli.frames < 0 ? 600 : cli.frames;
    return mr::HeadlessDriver::Run(options);
}
