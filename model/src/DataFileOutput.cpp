#include "DataFileOutput.h"

#include "ClinicModel.h"
#include "DataSetWriter.h"

#include <fstream>

namespace rostrel::model {

std::int64_t writeDataFile(const ParameterSet &parameters, const std::filesystem::path &target, int threads,
                           const GenerationControl &control)
{
    std::filesystem::path partial = target;
    partial += ".partial";
    try {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out)
            throw std::ios_base::failure("cannot create " + partial.string());
        const std::int64_t rows =
            writeDataSet(ClinicModel(parameters.clinic), parameters.dataSet, out, threads, control);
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

} // namespace rostrel::model
