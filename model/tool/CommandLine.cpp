#include "CommandLine.h"

#include <string>

namespace rostrel::model {

CommandLine parseCommandLine(const std::vector<std::string_view> &arguments)
{
    CommandLine commandLine;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        if (option == "--help" || option == "-h") {
            commandLine.helpRequested = true;
            return commandLine;
        }
        if (option != "--params" && option != "--output")
            throw UsageError("unknown option \"" + std::string(option) + "\"");
        if (i + 1 == arguments.size())
            throw UsageError(std::string(option) + " needs a file name");
        std::filesystem::path &file = option == "--params" ? commandLine.parameterFile : commandLine.outputFile;
        file = arguments[++i];
    }
    if (commandLine.parameterFile.empty() || commandLine.outputFile.empty())
        throw UsageError("both --params and --output are needed");
    return commandLine;
}

std::string_view usageText()
{
    return "Usage: rostrel-model --params FILE --output FILE\n"
           "\n"
           "Works out the clinic results for every scenario that the parameter file's\n"
           "[data_set] section describes and writes them as the program's data file.\n"
           "\n"
           "  --params FILE   clinic parameters and scenario ranges (clinic-parameters.ini)\n"
           "  --output FILE   data file to write (Rostrel.csv); replaced only when complete\n"
           "  --help          show this text\n"
           "\n"
           "Exit status: 0 done, 1 parameters or output unusable, 2 wrong command line.\n";
}

} // namespace rostrel::model
