#include "DataFileGenerator.h"
#include "TableBenchmarks.h"
#include "TargetReporter.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const QString path = folder.filePath(QStringLiteral("Rostrel.csv"));
    DataFileGenerator::Written file;
    try {
        file = DataFileGenerator::write(path);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("Data file: %d rows, %.1f MB, %.1f bytes a row\n", file.rows, double(file.bytes) / 1e6,
                double(file.bytes) / file.rows);

    TableBenchmarks::registerAll(path, file);
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
