#pragma once

#include <QString>

// The texts of the About box.
namespace AboutTexts {

QString title();
// "Version major.minor.patch" of this build.
QString version();
QString description();
// The team's roles under a heading, each line started with CR LF and none after the last.
QString credits();

} // namespace AboutTexts
