// SPDX-License-Identifier: GPL-3.0-or-later
#include "projects/frmcolorpicker.hpp"

#include "projects/colorrows.hpp"
#include "projects/colors.hpp"
#include "projects/qtcolourbox.hpp"
#include "shell/qtcontrols.hpp"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ostrel {

namespace {

// White as a decimal colour number, 0xFFFFFF; the load starts from it.
constexpr long long White = 16777215;
constexpr int SpectrumWidth = 256;
constexpr int SpectrumHeight = 200;
constexpr int SwatchSize = 24;
// The macro just marks the text for translation in this class's context; tr() looks it up at each
// use, so the constant needs no translator when it is initialised.
const char* const StoredCaption = QT_TRANSLATE_NOOP("ostrel::frmcolorpicker", "Stored colour");
const char* const ChosenCaption = QT_TRANSLATE_NOOP("ostrel::frmcolorpicker", "Chosen colour");

// Hues from left to right; from white at the top through the pure hue in the
// middle to black at the bottom.
QImage makeSpectrum() {
    QImage image(SpectrumWidth, SpectrumHeight, QImage::Format_RGB32);
    const int middle = SpectrumHeight / 2;
    for (int x = 0; x < SpectrumWidth; ++x) {
        // Dividing by 256 and not 255 keeps the last column at 255/256, just short of 1.0, which
        // would be red once more. Column 128 gives hue 0.5, cyan.
        const QColor hue = QColor::fromHsvF(float(x) / SpectrumWidth, 1.0f, 1.0f);
        for (int y = 0; y < SpectrumHeight; ++y) {
            float r, g, b;
            if (y < middle) {
                // Row 0 gives t = 0 and white. Row 50 gives t = 0.5, where pure red becomes (1,
                // 0.5, 0.5).
                const float t = float(y) / middle; // 0 white .. 1 pure hue
                r = 1.0f + (hue.redF() - 1.0f) * t;
                g = 1.0f + (hue.greenF() - 1.0f) * t;
                b = 1.0f + (hue.blueF() - 1.0f) * t;
            } else {
                // The divisor is 200 - 1 - 100 = 99, so row 100 has t = 1, the pure hue, and row
                // 199 reaches exactly 0, black.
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

// The spectrum with a ring around the picked point, so that a keyboard user
// sees where the arrows have moved it.
QPixmap markedSpectrum(const QImage& spectrum, const std::optional<QPoint>& point) {
    // The ring goes on a pixmap made from the image, never on the image itself: pickAt reads its
    // colours there and must not meet ring pixels.
    QPixmap pixmap = QPixmap::fromImage(spectrum);
    if (point) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // A black ring with a white one inside it shows up on light and dark parts of the spectrum
        // alike.
        painter.setPen(QPen(Qt::black, 2));
        painter.drawEllipse(*point, 5, 5);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawEllipse(*point, 4, 4);
    }
    return pixmap;
}

QString hexOf(long long colour) {
    return QString::fromStdString(ColorNumberToHex(colour));
}

} // namespace

// The order matters: the layout needs the controls, and the signals are connected before the load
// so that the text it puts into LongValue already reaches the colour box.
frmcolorpicker::frmcolorpicker(Services& services, QWidget* parent) : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("frmcolorpicker"));
    setWindowTitle(tr("SET COLOR"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    layoutControls();
    connectSignals();
    load();
    CmdOK->setFocus();
}

void frmcolorpicker::buildControls() {
    txtproject = makeControl<QLineEdit>(this, "txtproject");
    txtproject->setEnabled(false);
    txtproject->setAlignment(Qt::AlignCenter);
    QFont bold = txtproject->font();
    bold.setBold(true);
    txtproject->setFont(bold);
    // Needs txtproject to exist, as it writes straight to that box.
    keepNameReadable();
    Label1 = makeControl<QLabel>(this, "Label1", {.caption = tr("Project/Activity")});
    Label1->setBuddy(txtproject);

    Picture1 = makeColourBox(QStringLiteral("Picture1"), this);
    Picture1->setFixedSize(64, 28);

    // The image comes before the label, which takes both its picture and its size from it. No
    // point is picked yet, so the first picture has no ring.
    m_spectrum = makeSpectrum();
    Picker = makeControl<QLabel>(this, "Picker",
                                 {.tip = tr("Click or drag to pick a colour; the arrow keys move the pick "
                                            "point, with Shift in larger steps."),
                                  .accessible = tr("Colour spectrum")});
    Picker->setPixmap(markedSpectrum(m_spectrum, m_pickPoint));
    Picker->setFixedSize(m_spectrum.size());
    // With the picture at the top left, no margins and the label as large as the image, a mouse
    // position in the label is also the pixel position that pickAt looks up.
    Picker->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picker->setContentsMargins(0, 0, 0, 0);
    Picker->setCursor(Qt::CrossCursor);
    // A QLabel takes no focus by default; without this the arrow keys would never arrive here.
    Picker->setFocusPolicy(Qt::StrongFocus);
    // Sends the label's mouse and key events through eventFilter, which spares a QLabel subclass.
    Picker->installEventFilter(this);

    for (const Swatch& swatch : PaletteSwatches()) {
        // Kept in a variable because constData() points into it and has to stay valid during the
        // call below.
        const QByteArray name = QStringLiteral("MiniPicker_%1").arg(swatch.index).toLatin1();
        auto* button = makeControl<QPushButton>(
            this, name.constData(),
            {.accessible = tr("Colour %1: %2").arg(swatch.index).arg(hexOf(swatch.colour))});
        button->setFixedSize(SwatchSize, SwatchSize);
        // Push buttons in a dialog are auto-default: a focused swatch would take Enter over from
        // OK.
        button->setAutoDefault(false);
        button->setStyleSheet(
            QStringLiteral("QPushButton { background-color: #%1; border: 1px solid #606060; }"
                           "QPushButton:focus { border: 2px solid palette(highlight); }")
                .arg(hexOf(swatch.colour)));
        // The press handler reads the number back from this property.
        button->setProperty("colour", QVariant::fromValue<qlonglong>(swatch.colour));
        m_swatches << button;
    }

    CurColor = makeColourBox(QStringLiteral("CurColor"), this);
    CurColor->setFixedSize(96, 40);

    // This hidden box holds the current choice. Swatches and spectrum write a decimal number into
    // it, its textChanged signal repaints CurColor, and store() saves its text. Eight characters
    // are enough for the largest colour, 16777215.
    LongValue = makeControl<QLineEdit>(this, "LongValue");
    LongValue->setMaxLength(8);
    LongValue->setVisible(false);

    CmdOK = makeControl<QPushButton>(this, "CmdOK", {.caption = tr("&OK")});
    CmdOK->setDefault(true);
    CmdOK->setMinimumWidth(96);
}

void frmcolorpicker::layoutControls() {
    auto* heading = new QHBoxLayout;
    heading->addWidget(Label1);
    heading->addWidget(txtproject, 1);
    heading->addSpacing(12);
    heading->addWidget(new QLabel(tr(StoredCaption), this));
    heading->addWidget(Picture1);

    auto* palette = new QGridLayout;
    palette->setSpacing(4);
    for (int position = 0; position < m_swatches.size(); ++position)
        palette->addWidget(m_swatches[position], position / PaletteColumns, position % PaletteColumns);

    auto* paletteColumn = new QVBoxLayout;
    paletteColumn->addLayout(palette);
    paletteColumn->addStretch(1);
    paletteColumn->addWidget(new QLabel(tr(ChosenCaption), this));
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

    // Tab leads from OK to the spectrum and on to the first swatch; front() needs a palette that
    // is not empty.
    setTabOrder(CmdOK, Picker);
    setTabOrder(Picker, m_swatches.front());
    setFixedSize(540, 390);
}

void frmcolorpicker::connectSignals() {
    for (QPushButton* button : m_swatches) {
        // Pressing takes the colour at once, as the spectrum does.
        connect(button, &QPushButton::pressed, this, [this, button] {
            LongValue->setText(QString::number(button->property("colour").toLongLong()));
        });
    }
    connect(LongValue, &QLineEdit::textChanged, this, &frmcolorpicker::longValueChanged);
    connect(CmdOK, &QPushButton::clicked, this, &frmcolorpicker::store);
}

// White goes in first, so with no selection, or an entry without a colour row, the dialog still
// opens and can be used. m_number then stays 0, which tells store() to write nothing.
void frmcolorpicker::load() {
    LongValue->setText(QString::number(White));
    paintColourBox(Picture1, White, tr(StoredCaption));
    paintColourBox(CurColor, White, tr(ChosenCaption));
    const AppState& state = m_services.state;
    const auto kind = state.selectedKind();
    if (!kind)
        return;
    m_kind = *kind;
    const auto subject =
        ReadColourSubject(m_services.db(), state.CurrentUserNo, m_kind, state.selectedNumber(m_kind));
    if (!subject)
        return;
    // Set once the entry and its colour row were both found; from here on store() will write.
    m_number = subject->number;
    txtproject->setText(QString::fromStdString(subject->name));
    paintColourBox(Picture1, subject->colour, tr(StoredCaption));
    paintColourBox(CurColor, subject->colour, tr(ChosenCaption));
    // When the stored text is 16777215 the box already holds it and sends no textChanged, so
    // CurColor is painted directly above and does not depend on the signal.
    LongValue->setText(QString::fromStdString(subject->colour));
}

// Returning true ends the handling of an event. Keys that spectrumKey declines go on to the label
// and from there to the dialog, so Tab, Enter and Escape keep their usual meaning.
bool frmcolorpicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Picker) {
        if (event->type() == QEvent::MouseButtonPress) {
            pickAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            auto* move = static_cast<QMouseEvent*>(event);
            // Moves without the left button are swallowed but pick nothing.
            if (move->buttons() & Qt::LeftButton)
                pickAt(move->position().toPoint());
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (spectrumKey(key->key(), key->modifiers()))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Returns whether the key was an arrow and has been dealt with. Shift makes the step 16:
// Shift+Right takes the point from (128, 100) to (144, 100).
bool frmcolorpicker::spectrumKey(int key, Qt::KeyboardModifiers modifiers) {
    const int step = modifiers & Qt::ShiftModifier ? 16 : 1;
    QPoint move;
    switch (key) {
    case Qt::Key_Left:
        move = {-step, 0};
        break;
    case Qt::Key_Right:
        move = {step, 0};
        break;
    case Qt::Key_Up:
        move = {0, -step};
        break;
    case Qt::Key_Down:
        move = {0, step};
        break;
    default:
        return false;
    }
    // The first key starts from the middle of the image, the pure hues.
    const QPoint from = m_pickPoint.value_or(QPoint(m_spectrum.width() / 2, m_spectrum.height() / 2));
    // With nothing picked yet, the first arrow just places the ring at (128, 100); a following
    // Right moves it to (129, 100).
    pickAt(m_pickPoint ? from + move : from);
    return true;
}

// Mouse and arrow keys both end here. A position of (300, -5) becomes (255, 0), so the pixel
// lookup below stays inside the image.
void frmcolorpicker::pickAt(const QPoint& position) {
    // A drag may leave the image; keep to its edge.
    const QPoint point(std::clamp(position.x(), 0, m_spectrum.width() - 1),
                       std::clamp(position.y(), 0, m_spectrum.height() - 1));
    m_pickPoint = point;
    // Drawn afresh from the unmarked image, which also removes the previous ring.
    Picker->setPixmap(markedSpectrum(m_spectrum, m_pickPoint));
    // Changing the text triggers longValueChanged, so the colour box needs no call here.
    LongValue->setText(QString::number(numberFromColour(m_spectrum.pixelColor(point))));
}

void frmcolorpicker::longValueChanged(const QString& text) {
    paintColourBox(CurColor, text.toStdString(), tr(ChosenCaption));
}

// The dialog is accepted whether or not there was a row to write, so OK closes it in both cases.
void frmcolorpicker::store() {
    // Without an entry found at load there is no colour row of ours to change;
    // number 0 would match the other kind's rows.
    if (m_number != 0)
        StoreColour(m_services.db(), m_services.state.CurrentUserNo, m_kind, m_number,
                    LongValue->text().toStdString());
    accept();
}

// Copies the active text colour into the disabled group of the box's own palette. An explicitly
// set colour does not follow a theme change, hence the repeat in changeEvent.
void frmcolorpicker::keepNameReadable() {
    QPalette readable = palette();
    readable.setColor(QPalette::Disabled, QPalette::Text, readable.color(QPalette::Active, QPalette::Text));
    txtproject->setPalette(readable);
}

// The null test covers change events that come before buildControls has made the name box.
void frmcolorpicker::changeEvent(QEvent* event) {
    // The window takes a new theme before its boxes do.
    if (event->type() == QEvent::PaletteChange && txtproject != nullptr)
        keepNameReadable();
    QDialog::changeEvent(event);
}

} // namespace ostrel
