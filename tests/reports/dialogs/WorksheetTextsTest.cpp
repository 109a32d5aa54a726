// What the reports read of the worksheet they are printed from: its boxes' texts and labels'
// captions by control name, panels included.

#include "reports/dialogs/WorksheetTexts.h"
#include "shared/widgets/TextArea.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

using namespace hk;

TEST(WorksheetTexts, BoxesAndLabelsByNameAsTheyStand)
{
    // Named line edits, labels and text areas are collected, including those inside the Picture1
    // panel. The unnamed box and the push button are left out.
    QWidget window;
    auto *panel = new QWidget(&window);
    panel->setObjectName(QStringLiteral("Picture1"));
    auto *gain = new QLineEdit(QStringLiteral("42500"), panel);
    gain->setObjectName(QStringLiteral("txtHeatGain"));
    auto *amount = new QLabel(QStringLiteral("$271.75"), &window);
    amount->setObjectName(QStringLiteral("lblAmount1"));
    auto *notes = new TextArea(QStringLiteral("Line one\nLine two"), panel);
    notes->setObjectName(QStringLiteral("txtNotes"));
    new QLineEdit(QStringLiteral("no name"), &window);
    auto *button = new QPushButton(QStringLiteral("Calculate"), &window);
    button->setObjectName(QStringLiteral("cmdCalculate"));

    // The box's current text is what counts, so the value typed after creation appears.
    gain->setText(QStringLiteral("43000")); // typed, not saved
    const QHash<QString, QString> texts = reports::worksheetTexts(&window);
    EXPECT_EQ(texts, (QHash<QString, QString>{{QStringLiteral("txtHeatGain"), QStringLiteral("43000")},
                                              {QStringLiteral("lblAmount1"), QStringLiteral("$271.75")},
                                              {QStringLiteral("txtNotes"), QStringLiteral("Line one\nLine two")}}));
    // A null window gives an empty hash.
    EXPECT_TRUE(reports::worksheetTexts(nullptr).isEmpty());
}
