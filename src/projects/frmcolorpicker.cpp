#include "projects/frmcolorpicker.hpp"

#include "projects/colors.hpp"
#include "projects/colourpick.hpp"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ostrel {

namespace {

constexpr long long White = 16777215;
constexpr int SpectrumWidth = 256;
constexpr int SpectrumHeight = 200;
constexpr int SwatchSize = 24;

// Hues from left to right; from white at the top through the pure hue in the
// middle to black at the bottom.
QImage makeSpectrum() {
    QImage image(SpectrumWidth, SpectrumHeight, QImage::Format_RGB32);
    const int middle = SpectrumHeight / 2;
    for (int x = 0; x < SpectrumWidth; ++x) {
        const QColor hue = QColor::fromHsvF(float(x) / SpectrumWidth, 1.0f, 1.0f);
        for (int y = 0; y < SpectrumHeight; ++y) {
            float r, g, b;
            if (y < middle) {
                const float t = float(y) / middle; // 0 white .. 1 pure hue
                r = 1.0f + (hue.redF() - 1.0f) * t;
                g = 1.0f + (hue.greenF() - 1.0f) * t;
                b = 1.0f + (hue.blueF() - 1.0f) * t;
            } else {
                const float t = 1.0f - float(y - middle) / (SpectrumHeight - 1 - middle); // 1 hue .. 0 black
                r = hue.redF() * t;
                g = hue.greenF() * t;
                b = hue.blueF() * t;
            }
            image.setPixelColor(x, y, QColor::fromRgbF(r, g, b));
        }
    }
    return image;
}

QString hexOf(long long colour) {
    return QString::fromStdString(ColorNumberToHex(colour));
}

} // namespace

QColor colourFromNumber(long long colour) {
    return QColor(int(colour & 255), int((colour >> 8) & 255), int((colour >> 16) & 255));
}

long long numberFromColour(const QColor& colour) {
    return colour.red() + 256LL * colour.green() + 65536LL * colour.blue();
}

QFrame* makeColourBox(const QString& objectName, QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setObjectName(objectName);
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Sunken);
    box->setAutoFillBackground(true);
    return box;
}

void paintColourBox(QWidget* box, long long colour, const QString& caption) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, colourFromNumber(colour));
    box->setPalette(palette);
    box->setAccessibleName(caption + QStringLiteral(": ") + hexOf(colour));
}

frmcolorpicker::frmcolorpicker(Services& services, QWidget* parent) : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("frmcolorpicker"));
    setWindowTitle(QStringLiteral("SET COLOR"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Label1 = new QLabel(QStringLiteral("Project/Activity"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtproject = new QLineEdit(this);
    txtproject->setObjectName(QStringLiteral("txtproject"));
    txtproject->setEnabled(false);
    txtproject->setAlignment(Qt::AlignCenter);
    QFont bold = txtproject->font();
    bold.setBold(true);
    txtproject->setFont(bold);
    // Disabled only so that it cannot be typed in: the name must stay readable.
    QPalette readable = txtproject->palette();
    readable.setColor(QPalette::Disabled, QPalette::Text, readable.color(QPalette::Active, QPalette::Text));
    txtproject->setPalette(readable);
    Label1->setBuddy(txtproject);

    auto* storedLabel = new QLabel(QStringLiteral("Stored colour"), this);
    Picture1 = makeColourBox(QStringLiteral("Picture1"), this);
    Picture1->setFixedSize(64, 28);

    m_spectrum = makeSpectrum();
    Picker = new QLabel(this);
    Picker->setObjectName(QStringLiteral("Picker"));
    Picker->setPixmap(QPixmap::fromImage(m_spectrum));
    Picker->setFixedSize(m_spectrum.size());
    Picker->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picker->setContentsMargins(0, 0, 0, 0);
    Picker->setCursor(Qt::CrossCursor);
    Picker->setAccessibleName(QStringLiteral("Colour spectrum"));
    Picker->installEventFilter(this);

    auto* palette = new QGridLayout;
    palette->setSpacing(4);
    const auto& swatches = PaletteSwatches();
    for (std::size_t position = 0; position < swatches.size(); ++position) {
        const Swatch swatch = swatches[position];
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("MiniPicker_%1").arg(swatch.index));
        button->setFixedSize(SwatchSize, SwatchSize);
        button->setAutoDefault(false);
        button->setStyleSheet(
            QStringLiteral("QPushButton { background-color: #%1; border: 1px solid #606060; }"
                           "QPushButton:focus { border: 2px solid palette(highlight); }")
                .arg(hexOf(swatch.colour)));
        button->setAccessibleName(
            QStringLiteral("Colour %1: %2").arg(swatch.index).arg(hexOf(swatch.colour)));
        // Pressing takes the colour at once, as the spectrum does.
        connect(button, &QPushButton::pressed, this,
                [this, colour = swatch.colour] { LongValue->setText(QString::number(colour)); });
        palette->addWidget(button, int(position) / PaletteColumns, int(position) % PaletteColumns);
    }

    auto* chosenLabel = new QLabel(QStringLiteral("Chosen colour"), this);
    CurColor = makeColourBox(QStringLiteral("CurColor"), this);
    CurColor->setFixedSize(96, 40);

    LongValue = new QLineEdit(this);
    LongValue->setObjectName(QStringLiteral("LongValue"));
    LongValue->setMaxLength(8);
    LongValue->setVisible(false);
    connect(LongValue, &QLineEdit::textChanged, this, &frmcolorpicker::longValueChanged);

    CmdOK = new QPushButton(QStringLiteral("&OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setDefault(true);
    CmdOK->setMinimumWidth(96);
    connect(CmdOK, &QPushButton::clicked, this, &frmcolorpicker::store);

    auto* heading = new QHBoxLayout;
    heading->addWidget(Label1);
    heading->addWidget(txtproject, 1);
    heading->addSpacing(12);
    heading->addWidget(storedLabel);
    heading->addWidget(Picture1);

    auto* paletteColumn = new QVBoxLayout;
    paletteColumn->addLayout(palette);
    paletteColumn->addStretch(1);
    paletteColumn->addWidget(chosenLabel);
    paletteColumn->addWidget(CurColor);

    auto* choosing = new QHBoxLayout;
    choosing->addWidget(Picker, 0, Qt::AlignTop);
    choosing->addSpacing(16);
    choosing->addLayout(paletteColumn);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(14);
    layout->addLayout(heading);
    layout->addLayout(choosing);
    layout->addStretch(1);
    layout->addLayout(buttons);

    setTabOrder(CmdOK, findChild<QPushButton*>(QStringLiteral("MiniPicker_0")));
    setFixedSize(540, 390);

    LongValue->setText(QString::number(White));
    paintColourBox(Picture1, White, storedLabel->text());
    paintColourBox(CurColor, White, chosenLabel->text());
    load();
    CmdOK->setFocus();
}

void frmcolorpicker::load() {
    const AppState& state = m_services.state;
    m_kind = state.SelKind == "P" ? 'P' : 'A';
    const int selected = m_kind == 'P' ? state.SelProjectNo : state.SelActivityNo;
    const auto subject = ReadColourSubject(m_services.db(), state.CurrentUserNo, m_kind, selected);
    if (!subject)
        return;
    m_number = subject->number;
    txtproject->setText(QString::fromStdString(subject->name));
    const QString colour = QString::fromStdString(subject->colour);
    bool isNumber = false;
    const long long stored = colour.trimmed().toLongLong(&isNumber);
    if (isNumber) {
        paintColourBox(Picture1, stored, QStringLiteral("Stored colour"));
        paintColourBox(CurColor, stored, QStringLiteral("Chosen colour"));
    }
    LongValue->setText(colour);
}

bool frmcolorpicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Picker) {
        if (event->type() == QEvent::MouseButtonPress) {
            pickAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            auto* move = static_cast<QMouseEvent*>(event);
            if (move->buttons() & Qt::LeftButton)
                pickAt(move->position().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmcolorpicker::pickAt(const QPoint& position) {
    // A drag may leave the image; keep to its edge.
    const int x = std::clamp(position.x(), 0, m_spectrum.width() - 1);
    const int y = std::clamp(position.y(), 0, m_spectrum.height() - 1);
    LongValue->setText(QString::number(numberFromColour(m_spectrum.pixelColor(x, y))));
}

void frmcolorpicker::longValueChanged(const QString& text) {
    bool isNumber = false;
    const long long colour = text.trimmed().toLongLong(&isNumber);
    if (isNumber)
        paintColourBox(CurColor, colour, QStringLiteral("Chosen colour"));
}

void frmcolorpicker::store() {
    // Without an entry found at load there is no colour row of ours to change;
    // number 0 would match the other kind's rows.
    if (m_number != 0)
        StoreColour(m_services.db(), m_services.state.CurrentUserNo, m_kind, m_number,
                    LongValue->text().toStdString());
    accept();
}

} // namespace ostrel
