#include "CommandLine.h"

#include <charconv>
#include <string>

namespace rostrel::model {

namespace {

int threadCount(std::string_view text)
{
    int threads = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), threads);
    if (error != std::errc() || end != text.data() + text.size() || threads < 1 || threads > 256)
        throw UsageError("--threads takes a whole number from 1 to 256");
    return threads;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string_view> &arguments)
{
    CommandLine commandLine;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        if (option == "--help" || option == "-h") {
            commandLine.helpRequested = true;
            return commandLine;
        }
        if (option != "--params" && option != "--output" && option != "--threads")
            throw UsageError("unknown option \"" + std::string(option) + "\"");
        if (i + 1 == arguments.size())
            throw UsageError(std::string(option) + (option == "--threads" ? " needs a number" : " needs a file name"));
        if (option == "--threads") {
            commandLine.threads = threadCount(arguments[++i]);
            continue;
        }
        std::filesystem::path &file = option == "--params" ? commandLine.parameterFile : commandLine.outputFile;
        file = arguments[++i];
    }
    if (commandLine.parameterFile.empty() || commandLine.outputFile.empty())
        throw UsageError("both --params and --output are needed");
    return commandLine;
}

std::string_view usageText()
{
    return "Usage: rostrel-model --params FILE --output FILE [--threads N]\n"
           "\n"
           "Works out the clinic results for every scenario that the parameter file's\n"
           "[data_set] section describes and writes them as the program's data file.\n"
           "\n"
           "  --params FILE   clinic parameters and scenario ranges (clinic-parameters.ini)\n"
           "  --output FILE   data file to write (Rostrel.csv); replaced only when complete\n"
           "  --threads N     threads to work on (default: one per core); the file is the\n"
           "                  same whatever their number\n"
           "  --help          show this text\n"
           "\n"
           "Exit status: 0 done, 1 parameters or output unusable, 2 wrong command line.\n";
}

} // namespace rostrel::model
