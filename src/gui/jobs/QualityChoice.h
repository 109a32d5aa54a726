#pragma once
// The customer window's four construction quality options and the word the job keeps for each
// (JobHeader.OptnButton, ConstructionQuality).

#include "shared/QualityOptions.h"

#include <QList>
#include <QObject>
#include <QString>

class QRadioButton;
class QWidget;

namespace hk::jobs {

class QualityChoice : public QObject {
    Q_OBJECT
public:
    // Takes the options optnCustom, optnNormal, optnPoor and optnBest of the built window.
    explicit QualityChoice(QWidget *window);

    // The option of that word chosen; a word of none changes nothing.
    void choose(const QString &word);
    // None chosen.
    void clear();
    bool anyChosen() const;
    // The word of the option chosen; "Normal" while none is.
    QString chosen() const;
    void enable(bool enabled);
    // Only the option of that word; a word of none changes nothing.
    void enableOption(const QString &word, bool enabled);
    // The options as duct sizing reads them.
    QualityOptions options() const;

signals:
    // Every change of an option, on or off.
    void toggled(const QString &word, bool on);

private:
    struct Option {
        QRadioButton *button;
        QString word;
    };
    QRadioButton *button(const QString &word) const; // nullptr for a word of none
    struct Controls {
        QRadioButton *optnCustom, *optnNormal, *optnPoor, *optnBest;
    };
    Controls m_ui{};
    QList<Option> m_options; // Custom, Normal, Poor, Best
};

} // namespace hk::jobs
