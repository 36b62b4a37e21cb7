#include "OffscreenScreens.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace OffscreenScreens {

namespace {

QByteArray config(const QList<Screen> &screens)
{
    QByteArrayList entries;
    for (const Screen &screen : screens) {
        const QRect &area = screen.area;
        entries << R"({"name": ")" + screen.name + R"(", "x": )" + QByteArray::number(area.x()) + R"(, "y": )"
                + QByteArray::number(area.y()) + R"(, "width": )" + QByteArray::number(area.width())
                + R"(, "height": )" + QByteArray::number(area.height())
                + R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})";
    }
    return R"({"windowFrameMargins": false, "screens": [)" + entries.join(", ") + "]}";
}

} // namespace

int run(const QList<Screen> &screens, int argc, char *argv[], const std::function<int(int, char **)> &test)
{
    QTemporaryDir configDir;
    QFile file(configDir.filePath(QStringLiteral("screens.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(config(screens)) < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file.fileName()));
    QApplication app(argc, argv);
    return test(argc, argv);
}

} // namespace OffscreenScreens
