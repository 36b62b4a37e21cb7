#include "DataSetWriter.h"

#include "DataFileLine.h"

#include <ios>
#include <string>

namespace rostrel::model {

namespace {

// Lines are gathered and handed to the stream in large blocks, which is much faster than
// writing a few hundred bytes at a time.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

} // namespace

std::int64_t writeDataSet(const ClinicModel &model, const DataSetRanges &ranges, std::ostream &out)
{
    std::string block;
    block.reserve(kBlockBytes + 4096);
    std::int64_t lines = 0;
    forEachScenario(ranges, [&](const Scenario &scenario) {
        appendDataFileLine(block, scenario, model.evaluate(scenario));
        ++lines;
        if (block.size() >= kBlockBytes) {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    });
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    out.flush();
    // A failed write leaves the stream failed, so one check after the last covers them all.
    if (!out)
        throw std::ios_base::failure("the data file could not be written");
    return lines;
}

} // namespace rostrel::model
