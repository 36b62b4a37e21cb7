#include "CommandLine.h"
#include "DataFileOutput.h"
#include "DataSetWriter.h"
#include "ParameterFile.h"

#include <iostream>

namespace {

using namespace rostrel::model;

int run(const CommandLine &commandLine)
{
    if (commandLine.helpRequested) {
        std::cout << usageText();
        return 0;
    }
    const ParameterSet parameters = readParameterFile(commandLine.parameterFile);
    const int threads = commandLine.threads > 0 ? commandLine.threads : threadsOfThisMachine();
    const std::int64_t rows = writeDataFile(parameters, commandLine.outputFile, threads);
    std::cout << "rostrel-model: wrote " << rows << " scenarios to " << commandLine.outputFile.string() << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return run(parseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc)));
    } catch (const UsageError &error) {
        std::cerr << "rostrel-model: " << error.what() << '\n' << usageText();
        return 2;
    } catch (const std::exception &error) {
        std::cerr << "rostrel-model: " << error.what() << '\n';
        return 1;
    }
}
