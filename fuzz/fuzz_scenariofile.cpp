// Any bytes as a scenario file opened with File › Open: the file is refused, leaving the
// scenario as it was, or its last line is the key and the selections rebuild it.

#include "OpenHarness.h"

#include <QByteArrayView>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The window is never shown; it needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The window lives for the whole run; each input is one more Open.
    static OpenHarness harness;
    harness.open(QByteArrayView(data, qsizetype(size)));
    return 0;
}
