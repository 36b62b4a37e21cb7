/*
 * Lays out the Families page: a step heading, then a frame of four rows, each a caption beside a
 * drop-down list that EntryPages later fills with percentage choices. Each list is stored in
 * cboPercentages at its row's place, so row i becomes the i-th family percentage of the scenario's
 * inputs.
 */
#include "EntryControls.h"
#include "EntryPageLayouts.h"
#include "widgets/Colours.h"
#include "widgets/PageBuilder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace EntryPageLayouts {

void buildFamilies(QWidget *page, EntryControls &controls)
{
    PageBuilder on(page);
    QLabel *step = on.label(QStringLiteral("lblStep3"), QStringLiteral("Step 3: Please enter percentages of families."),
                            210, 180, 3975, 240);
    PageBuilder::setBackground(step, Colours::lightYellow());
    PageBuilder::setFont(step, 9.75);
    step->setWordWrap(false);
    // With word wrap off, adjustSize sizes the heading to its one line of text in place of the
    // designed 3975 width.
    step->adjustSize();

    QGroupBox *rows = on.frame(QStringLiteral("frmPercentFam"), QString(), 480, 720, 6015, 2295);
    PageBuilder inRows(rows);
    struct Row
    {
        const char *labelName;
        const char *caption;
        double top, width, height;
    };
    // Rows are in cboPercentages order. The loop indexes this table up to PercentageCount, so it
    // must hold at least that many rows.
    const Row percentages[] = {
        {"lblPerFamTriage", "Percentage of families turned away at triage:", 360, 3945, 255},
        {"lblPerFamTreated", "Percentage of families that need to be treated elsewhere:", 840, 4155, 255},
        {"lblPerFamScreen", "Percentage of families sent to medical screener:", 1320, 3975, 225},
        {"lblPerFamEval", "Percentage of families to see physician evaluator:", 1800, 3885, 285},
    };
    for (int i = 0; i < EntryControls::PercentageCount; ++i) {
        const Row &row = percentages[i];
        QLabel *caption = inRows.label(QString::fromLatin1(row.labelName), QString::fromLatin1(row.caption), 120,
                                       row.top, row.width, row.height);
        controls.cboPercentages[i] = inRows.dropDown(indexed("cboPercentages", i), 4560, row.top, 675);
        // Buddying ties the caption to its list, so the caption's focus and accessibility point at
        // the list.
        caption->setBuddy(controls.cboPercentages[i]);
        // The caption's text stands level with the list's: both are as high as the list.
        caption->setGeometry(caption->x(), controls.cboPercentages[i]->y(), caption->width(),
                             controls.cboPercentages[i]->height());
        // Once the heights match, centring vertically is what sets both texts on the same line.
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

} // namespace EntryPageLayouts
