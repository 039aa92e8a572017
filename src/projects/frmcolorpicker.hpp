#pragma once

#include "shell/services.hpp"

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPoint;
class QPushButton;

namespace ostrel {

// A stored colour number (red + 256 * green + 65536 * blue) as a screen colour.
QColor colourFromNumber(long long colour);
// The number of a colour the user picked, as it is stored.
long long numberFromColour(const QColor& colour);
// A framed box that shows one colour.
QFrame* makeColourBox(const QString& objectName, QWidget* parent);
// Paints the box and names it for screen readers, e.g. "Chosen colour: 0000FF".
void paintColourBox(QWidget* box, long long colour, const QString& caption);

// Lets the user choose the colour of the project or activity selected on the
// user home screen, from a spectrum image or a palette of forty swatches.
class frmcolorpicker : public QDialog {
    Q_OBJECT

public:
    explicit frmcolorpicker(Services& services, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* txtproject = nullptr;
    QFrame* Picture1 = nullptr;
    QLabel* Picker = nullptr;
    QFrame* CurColor = nullptr;
    QLineEdit* LongValue = nullptr;
    QPushButton* CmdOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void pickAt(const QPoint& position);
    void longValueChanged(const QString& text);
    void store();

    Services& m_services;
    char m_kind = 'P';
    int m_number = 0; // the entry being coloured; 0 until the load finds it
    QImage m_spectrum;
};

} // namespace ostrel
