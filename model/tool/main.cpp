#include "ClinicModel.h"
#include "CommandLine.h"
#include "DataSetWriter.h"
#include "ParameterFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>
#include <algorithm>

namespace {

using namespace rostrel::model;

// Writes beside the target and renames, so that a failed run never leaves a partial data file
// that a build would take as up to date.
std::int64_t writeDataFile(const ParameterSet &parameters, const std::filesystem::path &target, int threads)
{
    std::filesystem::path partial = target;
    partial += ".partial";
    try {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out)
            throw std::ios_base::failure("cannot create " + partial.string());
        const std::int64_t rows = writeDataSet(ClinicModel(parameters.clinic), parameters.dataSet, out, threads);
        // Closing writes the last buffered bytes, and a full disk may refuse them; only a file
        // that holds every byte replaces the old one.
        const std::streamoff written = out.tellp();
        out.close();
        if (!out || std::filesystem::file_size(partial) != static_cast<std::uintmax_t>(written))
            throw std::ios_base::failure("the data file could not be written completely to " + partial.string());
        std::filesystem::rename(partial, target);
        return rows;
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw;
    }
}

int run(const CommandLine &commandLine)
{
    if (commandLine.helpRequested) {
        std::cout << usageText();
        return 0;
    }
    const ParameterSet parameters = readParameterFile(commandLine.parameterFile);
    const int threads = commandLine.threads > 0 ? commandLine.threads
                                                : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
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
