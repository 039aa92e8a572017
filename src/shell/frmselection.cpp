#include "shell/frmselection.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ostrel {

frmSelection::frmSelection(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSelection"));
    setWindowTitle(QStringLiteral("Select Your Option"));
    setWindowIcon(QIcon(QStringLiteral(":/ostrel/ostrel.png")));

    auto* heading = new QLabel(QStringLiteral("Ostrel Selection:"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto option = [this](const char* name, const char* caption) {
        auto* button = new QRadioButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    Option1 = option("Option1", "Open");
    Option2 = option("Option2", "Hide");
    Option3 = option("Option3", "Close");
    Option1->setChecked(true);

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    connect(Command1, &QPushButton::clicked, this, [this] {
        int option = Option1->isChecked() ? 1 : Option2->isChecked() ? 2 : Option3->isChecked() ? 3 : 0;
        emit chosen(option);
    });
    connect(Command2, &QPushButton::clicked, this, &frmSelection::reject);

    auto* options = new QVBoxLayout;
    options->addWidget(heading);
    options->addSpacing(6);
    options->addWidget(Option1);
    options->addWidget(Option2);
    options->addWidget(Option3);
    options->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addLayout(options, 1);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(300, 150)));
}

} // namespace ostrel
