// What a user sees of a window on a small screen, for the window tests of both programs: the
// frame lies inside the screen (a child window inside its main window's area), no control
// lies outside its window, no caption, window title or value is cut, and a subwindow is no
// larger than the window it holds. Each check returns one line "what: ..." per fault, so that
// a table test lists every fault of every window at once.
//
// RunOnScreen starts this test program again on an offscreen screen of a given size and dpi
// (fonts and twips both follow the dpi), for the runs at 144 dpi.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include <QtMath>

#include <algorithm>

namespace WindowFit {

// A caption as it is drawn: "&&" stands for "&", a single "&" marks the Alt letter.
inline QString PlainCaption(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
}

inline int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The width a button needs for its caption: text, the style's margin and frame; check boxes
// and radio buttons need their indicator and the gap as well.
inline int ButtonWidthNeeded(const QAbstractButton* button)
{
    const QStyle* style = button->style();
    const int text = WidestLine(button->fontMetrics(), PlainCaption(button->text()));
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    if (qobject_cast<const QCheckBox*>(button))
        return text + icon + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    if (qobject_cast<const QRadioButton*>(button))
        return text + icon + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    if (qobject_cast<const QPushButton*>(button))
        return text + icon + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return 0; // tool buttons and other buttons show icons or fit themselves
}

// The room a line edit has for its text: inside its frame, its text margins and the two
// pixels on each side that QLineEdit keeps free.
inline int LineEditTextRoom(const QLineEdit* edit)
{
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins margins = edit->textMargins();
    return edit->contentsRect().width() - 2 * frame - margins.left() - margins.right() - 4;
}

// The width a list box (not an editable one: its text box is checked as such) has for the
// entry it shows, inside its frame and beside its arrow.
inline int ListBoxTextRoom(const QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
}

inline bool IsPlainText(const QLabel* label)
{
    return label->textFormat() == Qt::PlainText ||
           (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
}

// The width a label needs: its widest line, or for rich text the document's ideal width.
inline int LabelWidthNeeded(const QLabel* label)
{
    if (IsPlainText(label))
        return WidestLine(label->fontMetrics(), label->text());
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setHtml(label->text());
    document.setDocumentMargin(0);
    return static_cast<int>(document.idealWidth());
}

inline QString Cut(const QString& what, const QString& text, int needed, int has)
{
    return QStringLiteral("%1: \"%2\" needs %3, has %4").arg(what, text).arg(needed).arg(has);
}

// Every visible caption, label, group title, value box and list box of window whose text is
// cut (a value box: its whole text does not fit, so that it shows only a part; a label that
// wraps its lines: they need more height than it has).
inline QStringList CutTexts(QWidget* window, const QString& what)
{
    QStringList cut;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->width() <= 0)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            const int needed = button->text().isEmpty() ? 0 : ButtonWidthNeeded(button);
            if (needed > button->width())
                cut << Cut(what, button->text(), needed, button->width());
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap()) {
                const int height = label->heightForWidth(label->width());
                if (height > label->height())
                    cut << Cut(what, label->text(), height, label->height()) + QStringLiteral(" (height)");
                continue;
            }
            const int needed = LabelWidthNeeded(label);
            if (needed > label->contentsRect().width())
                cut << Cut(what, label->text(), needed, label->contentsRect().width());
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            const int needed = WidestLine(group->fontMetrics(), PlainCaption(group->title())) +
                               (group->isCheckable() ? group->style()->pixelMetric(QStyle::PM_IndicatorWidth) : 0) + 12;
            if (!group->title().isEmpty() && needed > group->width())
                cut << Cut(what, group->title(), needed, group->width());
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
                continue;
            const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
            const int room = LineEditTextRoom(edit);
            if (needed > room)
                cut << Cut(what, edit->text(), needed, room);
        } else if (auto* list = qobject_cast<QComboBox*>(control);
                   list && !list->isEditable() && !qobject_cast<QFileDialog*>(list->window())) { // it shortens paths
            const int needed = list->fontMetrics().horizontalAdvance(list->currentText());
            const int room = ListBoxTextRoom(list);
            if (needed > room)
                cut << Cut(what, list->currentText(), needed, room);
        }
    }
    return cut;
}

// Where a caption stands in its parent: a label's text as its alignment places it, a check
// box's or radio button's indicator and text line, a push button whole; an empty rectangle
// for other controls and for empty captions.
inline QRect CaptionRect(const QWidget* control)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
        const QRect whole = button->geometry();
        if (button->text().isEmpty())
            return {};
        if (!qobject_cast<const QCheckBox*>(button) && !qobject_cast<const QRadioButton*>(button))
            return whole;
        const int height = std::min(button->fontMetrics().height(), whole.height());
        return QRect(whole.left(), whole.center().y() - height / 2, std::min(ButtonWidthNeeded(button), whole.width()),
                     height);
    }
    auto* label = qobject_cast<const QLabel*>(control);
    if (!label || label->text().isEmpty())
        return {};
    const QRect inside = label->contentsRect().translated(label->pos());
    if (label->wordWrap() || !IsPlainText(label))
        return inside;
    const QFontMetrics metrics = label->fontMetrics();
    const int width = std::min(WidestLine(metrics, label->text()), inside.width());
    const int height = std::min(int(label->text().count('\n') + 1) * metrics.height(), inside.height());
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    int left = inside.left();
    if (alignment & Qt::AlignRight)
        left = inside.right() + 1 - width;
    else if (alignment & Qt::AlignHCenter)
        left = inside.left() + (inside.width() - width) / 2;
    int top = inside.top();
    if (alignment & Qt::AlignBottom)
        top = inside.bottom() + 1 - height;
    else if (alignment & Qt::AlignVCenter)
        top = inside.top() + (inside.height() - height) / 2;
    return QRect(left, top, width, height);
}

// Where a caption's letters stand: a one-line label's text is a row of words with blank
// runs between them (column titles spread over a grid by spaces, another caption may stand in
// such a run); every other caption is its whole rectangle.
inline QList<QRect> InkRects(const QWidget* control)
{
    const QRect whole = CaptionRect(control);
    auto* label = qobject_cast<const QLabel*>(control);
    if (!label || label->wordWrap() || !IsPlainText(label) || label->text().contains('\n'))
        return {whole};
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = label->text();
    const int lead = metrics.horizontalAdvance(text) - whole.width(); // > 0 only if the text is cut
    QList<QRect> words;
    for (qsizetype start = 0; start < text.size();) {
        if (text[start].isSpace()) {
            ++start;
            continue;
        }
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const int left = whole.left() + metrics.horizontalAdvance(text.left(start)) - std::max(lead, 0);
        const int right = whole.left() + metrics.horizontalAdvance(text.left(end)) - std::max(lead, 0);
        words << QRect(left, whole.top(), right - left, whole.height()).intersected(whole);
        start = end;
    }
    return words;
}

inline bool InkOverlaps(const QWidget* a, const QWidget* b)
{
    for (const QRect& first : InkRects(a))
        for (const QRect& second : InkRects(b))
            if (first.intersects(second))
                return true;
    return false;
}

// Every pair of visible captions (labels, buttons) of window that lie over each other, so that
// the letters of one cover a part of the other.
inline QStringList CoveredTexts(QWidget* window, const QString& what)
{
    QStringList covered;
    QList<QWidget*> parents = window->findChildren<QWidget*>();
    parents << window;
    for (QWidget* parent : parents) {
        QList<QWidget*> captions;
        for (QWidget* control : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisibleTo(window) && !CaptionRect(control).isEmpty())
                captions << control;
        for (qsizetype i = 0; i < captions.size(); ++i)
            for (qsizetype j = i + 1; j < captions.size(); ++j)
                if (InkOverlaps(captions[i], captions[j]))
                    covered << QStringLiteral("%1: \"%2\" and \"%3\" lie over each other")
                                   .arg(what, captions[i]->property("text").toString(),
                                        captions[j]->property("text").toString());
    }
    return covered;
}

// Every visible control of window that reaches beyond the window's inside (scrolled contents
// inside a scroll area excepted: the scroll area itself is checked).
inline QStringList ControlsOutside(QWidget* window, const QString& what)
{
    QStringList outside;
    const QRect inside = window->rect();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->isWindow() || control->size().isEmpty())
            continue;
        bool scrolled = false;
        for (QWidget* parent = control->parentWidget(); parent && parent != window; parent = parent->parentWidget())
            if (parent->objectName() == QLatin1String("qt_scrollarea_viewport"))
                scrolled = true;
        if (scrolled)
            continue;
        const QRect rect(control->mapTo(window, QPoint(0, 0)), control->size());
        if (!inside.contains(rect))
            outside << QStringLiteral("%1: %2 \"%3\" at %4,%5 %6x%7 lies outside the window's %8x%9")
                           .arg(what, control->metaObject()->className(), control->objectName())
                           .arg(rect.left())
                           .arg(rect.top())
                           .arg(rect.width())
                           .arg(rect.height())
                           .arg(inside.width())
                           .arg(inside.height());
    }
    return outside;
}

// The frame of window (its subwindow in a main window's area) inside that area, or a window of
// its own inside the available part of its screen.
inline QStringList FrameOutside(QWidget* window, const QString& what)
{
    QRect frame;
    QRect area;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()); sub && sub->mdiArea()) {
        frame = sub->geometry();
        area = QRect(QPoint(0, 0), sub->mdiArea()->viewport()->size());
    } else {
        frame = window->window()->frameGeometry();
        area = window->window()->screen()->availableGeometry();
    }
    if (area.contains(frame))
        return {};
    return {QStringLiteral("%1: frame %2,%3 %4x%5 leaves the area %6,%7 %8x%9")
                .arg(what)
                .arg(frame.left())
                .arg(frame.top())
                .arg(frame.width())
                .arg(frame.height())
                .arg(area.left())
                .arg(area.top())
                .arg(area.width())
                .arg(area.height())};
}

// Every tool tip of window's visible controls wider than the free part of its screen: a plain-text tip
// stands on one line, and the window system cuts it at the screen's edge.
inline QStringList TipsWiderThanScreen(QWidget* window, const QString& what)
{
    QStringList wide;
    const int room = window->screen()->availableGeometry().width();
    const QFontMetrics metrics(QToolTip::font());
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QString tip = control->toolTip();
        if (!control->isVisibleTo(window) || tip.isEmpty() || Qt::mightBeRichText(tip)) // rich text wraps
            continue;
        const int needed = WidestLine(metrics, tip) + 2 * metrics.height(); // the tip's frame and margins
        if (needed > room)
            wide << Cut(what + " tip", tip, needed, room);
    }
    return wide;
}

// The width openbox's title bar needs for title with its default settings: the title font
// "sans" 8 point bold, the theme Clearlooks (padding 3, the text's shadow 1 pixel) and the
// layout "NLIMC" (icon, label, iconify, maximize, close). It centres the title over the whole
// bar, so that the three buttons on the right take their room on both sides: the label is as
// high as the font and its shadow (an even number of pixels), a button 2 pixels less, and
// each takes its size, the padding and 1 pixel; the bar keeps the padding and 1 pixel free at
// its end, the label 2 pixels each side of the text. openbox draws at the X server's dpi, 100
// on a virtual screen, where that is more than the window's.
inline int OpenboxTitleBarWidth(const QWidget* window, const QString& title)
{
    QFont bold(QStringLiteral("Sans"));
    bold.setPointSizeF(8);
    bold.setBold(true);
    const QFontMetrics font(bold, window);
    const int padding = 3, shadow = 1;
    const int label = font.height() + shadow + (font.height() + shadow) % 2;
    const int buttons = 3 * (label - 2 + padding + 1) + padding + 1;
    const double dpi = window->logicalDpiX();
    const int text = qCeil(font.horizontalAdvance(title) * std::max(dpi, 100.0) / dpi);
    return text + 2 * 2 + 2 * buttons;
}

// The room for the title in a subwindow's title bar as the style draws it, with the window's
// buttons.
inline int SubwindowTitleRoom(const QWidget* frame)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(frame);
    bar.text = frame->windowTitle();
    bar.titleBarFlags = frame->windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    bar.subControls = QStyle::SC_All;
    bar.rect = QRect(0, 0, frame->width(), frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame));
    return frame->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, frame).width();
}

// A subwindow in a main window's area larger than the window it holds, which cannot grow to
// fill it (a dialog of fixed size): the window floats in an empty frame that covers more of the
// area than it needs.
inline QStringList EmptyFrame(QWidget* window, const QString& what)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!sub || !sub->mdiArea() || sub->isMaximized() || sub->contentsRect().size() == window->size())
        return {};
    return {QStringLiteral("%1: frame inside %2x%3 around a window of %4x%5")
                .arg(what)
                .arg(sub->contentsRect().width())
                .arg(sub->contentsRect().height())
                .arg(window->width())
                .arg(window->height())};
}

// The title of window where its title bar cuts it: a window of its own under openbox, a
// subwindow in a main window's area in the title font.
inline QStringList CutTitle(QWidget* window, const QString& what)
{
    QWidget* frame = window->window();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()); sub && sub->mdiArea())
        frame = sub;
    const QString title = frame->windowTitle();
    if (title.trimmed().isEmpty())
        return {};
    if (frame->isWindow()) {
        const int needed = OpenboxTitleBarWidth(frame, title);
        if (needed <= frame->width())
            return {};
        return {Cut(what + QStringLiteral(" (title)"), title, needed, frame->width()) + QStringLiteral(" (window width)")};
    }
    const int needed = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title.trimmed());
    const int has = SubwindowTitleRoom(frame);
    if (needed <= has)
        return {};
    return {Cut(what + QStringLiteral(" (title)"), title, needed, has)};
}

// Every item of a menu bar that does not stand whole in sight (a bar too narrow puts it
// behind its overflow arrow "»"), and the arrow itself where it shows.
inline QStringList MenusOutOfSight(const QMenuBar* bar)
{
    QStringList hidden;
    for (QAction* item : bar->actions())
        if (item->isVisible() && !bar->rect().contains(bar->actionGeometry(item)))
            hidden << QStringLiteral("menu bar: \"%1\" is hidden").arg(item->text());
    if (const auto* overflow = bar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
        overflow && overflow->isVisible())
        hidden << QStringLiteral("menu bar: items behind the overflow arrow");
    return hidden;
}

// All the checks of one window.
inline QStringList Faults(QWidget* window, const QString& what)
{
    return FrameOutside(window, what) + ControlsOutside(window, what) + CutTexts(window, what) +
           CoveredTexts(window, what) + CutTitle(window, what) + EmptyFrame(window, what);
}

// Runs this test program again with filter on an offscreen screen of width x height pixels at
// dpi logical dots per inch (no scaling: fonts and twips grow with the dpi). The run's output
// is returned; ok tells whether it passed and ran at least one case.
struct ScreenRun {
    bool ok = false;
    QString output;
};
inline ScreenRun RunOnScreen(const QString& filter, int width, int height, int dpi)
{
    QTemporaryDir folder;
    const QString screen = folder.filePath(QStringLiteral("screen.json"));
    QFile file(screen);
    if (!file.open(QIODevice::WriteOnly))
        return {false, QStringLiteral("cannot write ") + screen};
    file.write(QStringLiteral(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1, "height": %2,
                   "logicalDpi": %3, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(width)
                   .arg(height)
                   .arg(dpi)
                   .toUtf8());
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screen);
    environment.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    environment.insert(QStringLiteral("ORVA_TEST_SCREEN_DPI"), QString::number(dpi));
    environment.remove(QStringLiteral("GTEST_SHUFFLE"));
    QProcess run;
    run.setProcessEnvironment(environment);
    // Not the folder this run stands in: an earlier case may have removed it.
    run.setWorkingDirectory(QCoreApplication::applicationDirPath());
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    if (!run.waitForFinished(600000)) {
        run.kill();
        run.waitForFinished();
        return {false, QStringLiteral("the run at %1 dpi did not end").arg(dpi)};
    }
    const QString output = QString::fromLocal8Bit(run.readAll());
    const bool ran = !output.contains(QStringLiteral("[  PASSED  ] 0 tests"));
    return {run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 && ran, output};
}

// The dpi this run was started at by RunOnScreen; 0 in the ordinary run.
inline int ScreenDpiOfThisRun()
{
    return qEnvironmentVariableIntValue("ORVA_TEST_SCREEN_DPI");
}

// A laptop's screen, 1280 x 800 pixels, at 96 and at 144 dpi: filter run on it at each dpi.
// The output of every run that failed; empty when both passed.
inline constexpr int LaptopWidth = 1280, LaptopHeight = 800;
inline QString FailedLaptopRuns(const QString& filter)
{
    QString failed;
    for (int dpi : {96, 144})
        if (const ScreenRun run = RunOnScreen(filter, LaptopWidth, LaptopHeight, dpi); !run.ok)
            failed += run.output;
    return failed;
}

} // namespace WindowFit
