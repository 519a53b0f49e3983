/*
 * Carries chart colours and fonts through Qt's pickers: each value is converted to its Qt type,
 * edited in a dialog and converted back only when the user accepts. FontColorDialog embeds a
 * QFontDialog as a plain child and adds a colour button, whose colour it keeps in color_. PickFont
 * runs that dialog and reads choice() after acceptance, while the dialog still exists.
 */
#include "diagram2d_design/DesignDialogs.h"

#include "common/DialogsOnTop.h"
#include "common/ScreenFit.h"
#include "diagram2d/WidgetColor.h"
#include "engine/UserInterface.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFont ToQFont(const ChartFont& f)
{
    QFont font(QString::fromStdString(f.face));
    // Qt takes only point sizes above 0, so a size of 0 or less leaves the font its default size.
    if (f.size > 0)
        font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeout);
    return font;
}

ChartFont FromQFont(const QFont& font)
{
    ChartFont f;
    f.face = font.family().toStdString();
    // A font sized in pixels reports -1 here, which ToQFont then reads as no size given.
    f.size = static_cast<float>(font.pointSizeF());
    f.bold = font.bold();
    f.italic = font.italic();
    f.underline = font.underline();
    f.strikeout = font.strikeOut();
    return f;
}

} // namespace

std::optional<ChartColor> PickColor(ChartColor preset, QWidget* parent)
{
    QColor colour = ToQColor(preset);
    if (!ChooseColor(parent, colour))
        return std::nullopt;
    return FromQColor(colour);
}

FontColorDialog::FontColorDialog(const FontChoice& start, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FontColorDialog"));
    setWindowTitle(QStringLiteral("Font"));
    fonts_ = new QFontDialog(ToQFont(start.font), this);
    // Only Qt's own font dialog can be embedded, and its buttons would compete with the button box
    // below.
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts
                       | QFontDialog::NonScalableFonts);
    // A QDialog is a window even with a parent; as Qt::Widget it takes its place in the layout.
    fonts_->setWindowFlags(Qt::Widget);
    colorButton_ = new QPushButton(this);
    colorButton_->setObjectName(QStringLiteral("cmdFontColor"));
    colorButton_->setFixedSize(ScaledPixels(40, colorButton_), ScaledPixels(20, colorButton_));
    setColor(start.color);
    connect(colorButton_, &QPushButton::clicked, this, [this] { chooseColor(); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] {
        Ui().message("Choose the font, its size and its effects; \"Color\" gives the text its colour.", "Font",
                     MsgIcon::Information);
    });
    auto* colour = new QHBoxLayout;
    colour->addWidget(new QLabel(QStringLiteral("Color"), this));
    colour->addWidget(colorButton_);
    colour->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colour);
    layout->addWidget(buttons);
}

void FontColorDialog::setColor(ChartColor color)
{
    // choice() reads color_, not the button, so both change here together.
    color_ = color;
    SetBackColor(colorButton_, color);
}

void FontColorDialog::chooseColor()
{
    if (const std::optional<ChartColor> c = PickColor(color_, this))
        setColor(*c);
}

FontChoice FontColorDialog::choice() const
{
    return {FromQFont(fonts_->currentFont()), color_};
}

std::optional<FontChoice> PickFont(const FontChoice& start, QWidget* parent)
{
    FontColorDialog dialog(start, DialogOwner(parent));
    // Done before exec(), which blocks until the dialog closes.
    KeepAboveWindowsOnTop(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}
