// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace ostrel {

// Stands in for a screen that a later version brings, so that navigation to
// it already works.
class PlaceholderScreen : public QWidget {
public:
    PlaceholderScreen(const QString& name, const QString& title, QWidget* parent) : QWidget(parent) {
        setObjectName(name);
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(tr("This screen comes with a later version of Ostrel."), this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        layout->addWidget(label);
        setFixedSize(420, 160);
    }
};

// The same for a window that opens over the screens.
class PlaceholderWindow : public QDialog {
public:
    PlaceholderWindow(const QString& name, const QString& title, QWidget* parent) : QDialog(parent) {
        setObjectName(name);
        setWindowTitle(title);
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(tr("This window comes with a later version of Ostrel."), this);
        label->setWordWrap(true);
        layout->addWidget(label);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        layout->addWidget(buttons);
    }
};

} // namespace ostrel
