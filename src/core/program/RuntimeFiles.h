#pragma once

#include <QString>

// Where the program finds the files it reads at run time, the data file and the help. In the
// build tree and in a copied folder they lie beside the program; an installed program keeps
// them in its shared-data folder (<prefix>/share/rostrel-vodozerezor beside <prefix>/bin).
namespace RuntimeFiles {

QString dataFileName();
// The clinic model's parameters that the data file was worked out from; they lie beside it.
QString parameterFileName();

// The folder that holds fileName: the program's own folder when the file is there, else the
// installed shared-data folder when it is there, else the program's folder, so that a message
// about a missing file names the first place the program looks.
QString folderOf(const QString &fileName, const QString &programFolder);
// The folder of the shipped data file and parameter file of this program.
QString shippedFolder();
// Where this user's own assumption set is kept (see AssumptionStore).
QString userAssumptionFolder();
// Beside a set's folder: where a new set is computed before it takes the folder's place, and
// where the set it replaces waits while the two change places.
QString stagingFolderOf(const QString &setFolder);
QString previousFolderOf(const QString &setFolder);
// Beside a set's folder: where the sets that left use are kept, one folder each.
QString keptSetsFolderOf(const QString &setFolder);
// The documented sets that come with the program, as parameter files to compute.
QString shippedSetsFolder();

} // namespace RuntimeFiles
