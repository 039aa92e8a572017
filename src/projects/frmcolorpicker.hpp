// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projects/qtcolourbox.hpp" // the colour boxes it shows, for the screens that include this
#include "shell/services.hpp"
#include "store/entrykind.hpp"

#include <QDialog>
#include <QImage>
#include <QPoint>

#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ostrel {

// Lets the user choose the colour of the project or activity selected on the
// user home screen, from a spectrum image or a palette of forty swatches.
class frmcolorpicker : public QDialog {
    Q_OBJECT

public:
    explicit frmcolorpicker(Services& services, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The name box is disabled only so that it cannot be typed in: it shows
    // the theme's text colour all the same.
    void keepNameReadable();
    void buildControls();
    void layoutControls();
    void connectSignals();
    void load();

    void pickAt(const QPoint& position);
    bool spectrumKey(int key, Qt::KeyboardModifiers modifiers);
    void longValueChanged(const QString& text);
    void store();

    Services& m_services;
    EntryKind m_kind = EntryKind::Project;
    Key m_number = 0; // the entry being coloured; 0 until the load finds it
    QImage m_spectrum;
    std::optional<QPoint> m_pickPoint; // where the spectrum was last picked

    QLabel* Label1;
    QLineEdit* txtproject = nullptr;
    QFrame* Picture1;
    QLabel* Picker;
    QFrame* CurColor;
    QLineEdit* LongValue;
    QPushButton* CmdOK;
    QList<QPushButton*> m_swatches; // MiniPicker_0 .. MiniPicker_39, palette order
};

} // namespace ostrel
