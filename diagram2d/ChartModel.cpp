/*
 * Keeps the state of a 2D chart and guards writes to it through small handles for series, groups,
 * axes, labels and text boxes. A setter hands a callback to its handle's edit, which finds the
 * target and runs the callback; a refused value returns false, leaves the state as it was and asks
 * for no redraw. An accepted one reaches changed, where a batch or a held group turns the redraw
 * into a pending flag, else the listener is called at once. Automatic limits and spacings are
 * worked out on reading, from a cached data extent that series edits invalidate.
 */
#include "diagram2d/ChartModel.h"

#include <cmath>
#include <utility>

namespace {

// The AxisId value doubles as the index into the axes array, so the enum has to stay at 0 to 2.
int axisIndex(AxisId id)
{
    return static_cast<int>(id);
}

// An enum can carry any integer after a cast, so the handles test the id here before they index
// the axes with it.
bool isAxis(AxisId id)
{
    return axisIndex(id) >= 0 && axisIndex(id) < 3;
}

// A point coordinate as the chart keeps it: NaN and infinities become the hole.
double storedCoordinate(double value)
{
    return std::isfinite(value) ? value : HoleValue;
}

// Returns a reference into the axis, so callers can assign through it. A kind other than Grid or
// Tick ends at the number spacing.
AutoValue& spacingOf(AxisState& axis, AxisSpacing kind)
{
    switch (kind) {
    case AxisSpacing::Grid:
        return axis.gridSpacing;
    case AxisSpacing::Tick:
        return axis.tickSpacing;
    case AxisSpacing::Number:
        break;
    }
    return axis.numberSpacing;
}

const AutoValue& spacingOf(const AxisState& axis, AxisSpacing kind)
{
    // The cast picks the overload above; without it this function would call itself without end.
    // Nothing is written, and the result is const again.
    return spacingOf(const_cast<AxisState&>(axis), kind);
}

// Returns a reference for writing, like spacingOf. A side that is not Left, Top or Right ends at
// the bottom margin.
AutoPixels& marginOf(PlotAreaState& plot, PlotSide side)
{
    switch (side) {
    case PlotSide::Left:
        return plot.leftMargin;
    case PlotSide::Top:
        return plot.topMargin;
    case PlotSide::Right:
        return plot.rightMargin;
    case PlotSide::Bottom:
        break;
    }
    return plot.bottomMargin;
}

// An empty data extent draws as 0 to 10.
constexpr double EmptyExtentMax = 10;

} // namespace

// ---- ChartModel ----

ChartModel::ChartModel() : state_(FreshChartState())
{
    // The counters are sized for the largest number of series, not for those present, so changing
    // the series count never has to resize them.
    revisions_[0].assign(Group1SeriesMax, 0);
    revisions_[1].assign(Group2SeriesMax, 0);
}

// Takes over a whole state at once. Holds and batch mode are not part of it and stay as they are.
void ChartModel::replaceState(ChartState state)
{
    state_ = std::move(state);
    for (int g = 0; g < 2; ++g) {
        // Series beyond the group's maximum are dropped, because they would have no slot in
        // revisions_.
        state_.groups[g].series.resize(std::min<std::size_t>(state_.groups[g].series.size(), SeriesMax(g + 1)));
        // Every slot gets a new number, even one without a series, so whoever remembers an old
        // revision sees a difference.
        for (auto& revision : revisions_[g])
            revision = ++revisionClock_;
    }
    extentValid_ = false;
    // Scope 0 is not stopped by a held group; only a batch delays this redraw.
    changed(0);
}

void ChartModel::setRenderListener(std::function<void()> listener)
{
    // An empty function is allowed and switches the calls off. Setting a listener does not call
    // it, and it takes the place of the one before.
    listener_ = std::move(listener);
}

// Batches do not nest: a second call with true changes nothing, and the first call with false ends
// the batch.
void ChartModel::setBatchUpdate(bool on)
{
    if (on) {
        batch_ = true;
        return;
    }
    if (!batch_)
        return;
    batch_ = false;
    // A pending change in a held group does not count here; it waits for setHold(false). Example:
    // group 1 is held and one of its points is set during the batch. Only pending_[1] is true, so
    // the end of the batch redraws nothing and releasing the group does.
    if (pending_[0] || (pending_[1] && !held_[0]) || (pending_[2] && !held_[1]))
        requestRender();
}

// Scope 0 stands for the chart as a whole, 1 and 2 for a data group. Call it after the state is
// written, since the listener may run before it returns.
void ChartModel::changed(int scope)
{
    if ((scope > 0 && held_[scope - 1]) || batch_) {
        pending_[scope] = true;
        return;
    }
    requestRender();
}

// One call covers all changes collected so far. The flag of a held group survives, so that its
// release still asks for a redraw, even if the chart was redrawn for another reason in between.
void ChartModel::requestRender()
{
    pending_[0] = false;
    for (int g = 0; g < 2; ++g)
        if (!held_[g])
            pending_[g + 1] = false;
    // The flags are cleared before the listener runs, so a change it makes during a batch or hold
    // is marked anew and not lost.
    if (listener_)
        listener_();
}

bool ChartModel::setBackground(ChartColor color)
{
    if (!IsChartColor(color))
        return false;
    state_.background = color;
    changed(0);
    return true;
}

bool ChartModel::setBorder(int borderType)
{
    if (!BorderType::IsKnown(borderType))
        return false;
    state_.border = borderType;
    changed(0);
    return true;
}

bool ChartModel::setBorderWidth(int width)
{
    if (!IsLineWidth(width))
        return false;
    state_.borderWidth = width;
    changed(0);
    return true;
}

// Works on all three axes with a single redraw. Limits of the data set by hand stay in force, so
// the chart returns to those where they exist and to the extent of the points elsewhere.
void ChartModel::resetZoom()
{
    for (AxisState& axis : state_.axes) {
        axis.min.automatic = true;
        axis.max.automatic = true;
    }
    changed(0);
}

// Group and series numbers start at 1. The pointer leads into a vector and is void once the series
// count changes or the state is replaced. Whoever writes through it has to call seriesChanged
// afterwards.
SeriesState* ChartModel::mutableSeries(int group, int number)
{
    if (group < 1 || group > 2)
        return nullptr;
    auto& series = state_.groups[group - 1].series;
    if (number < 1 || number > static_cast<int>(series.size()))
        return nullptr;
    return &series[number - 1];
}

const SeriesState* ChartModel::findSeries(int group, int number) const
{
    // The cast only shares the range checks of mutableSeries; nothing is written through it.
    return const_cast<ChartModel*>(this)->mutableSeries(group, number);
}

// The limit is the maximum count, so a number without a series at present still has a revision. 0
// means out of range or not changed since construction.
std::uint64_t ChartModel::seriesRevision(int group, int number) const
{
    if (group < 1 || group > 2 || number < 1 || number > SeriesMax(group))
        return 0;
    return revisions_[group - 1][number - 1];
}

// Expects a group and number that mutableSeries has accepted; they are not checked again before
// indexing.
void ChartModel::seriesChanged(int group, int number)
{
    // One clock serves both groups, so a revision number is not handed out twice.
    revisions_[group - 1][number - 1] = ++revisionClock_;
    extentValid_ = false;
    changed(group);
}

// Searches the points only on the first call after a change, so many point writes in a row cost
// one search. Code that changes points or the number of series must clear extentValid_, or the
// automatic limits stay at the old data.
const DataExtent& ChartModel::dataExtent() const
{
    if (!extentValid_) {
        extent_ = FindDataExtent(state_);
        extentValid_ = true;
    }
    return extent_;
}

// A value set by hand wins, then the extent of the data, then 0 when no data is found.
double ChartModel::axisDataMin(AxisId id) const
{
    const AxisState& axis = state_.axes[axisIndex(id)];
    if (!axis.dataMin.automatic)
        return axis.dataMin.value;
    // Without a limit of its own, Y2 takes the shown limit of Y, not its data limit. If Y has data
    // from 0 to 80 but its minimum is set to 20, Y2 starts at 20. Y never refers back to Y2, so
    // the calls end.
    if (id == AxisId::Y2)
        return axisMin(AxisId::Y);
    const DataExtent& extent = dataExtent();
    if (!extent.found)
        return 0;
    return id == AxisId::X ? extent.xMin : extent.yMin;
}

// Mirrors axisDataMin, with EmptyExtentMax as the last resort.
double ChartModel::axisDataMax(AxisId id) const
{
    const AxisState& axis = state_.axes[axisIndex(id)];
    if (!axis.dataMax.automatic)
        return axis.dataMax.value;
    if (id == AxisId::Y2)
        return axisMax(AxisId::Y);
    const DataExtent& extent = dataExtent();
    if (!extent.found)
        return EmptyExtentMax;
    return id == AxisId::X ? extent.xMax : extent.yMax;
}

// The shown limit falls back to the data limit. With data from 3 to 9 and a data minimum set to 0,
// an automatic minimum gives 0; setting the minimum to 5 gives 5.
double ChartModel::axisMin(AxisId id) const
{
    const AxisState& axis = state_.axes[axisIndex(id)];
    return axis.min.automatic ? axisDataMin(id) : axis.min.value;
}

double ChartModel::axisMax(AxisId id) const
{
    const AxisState& axis = state_.axes[axisIndex(id)];
    return axis.max.automatic ? axisDataMax(id) : axis.max.value;
}

// The limits in use may be in any order, or not fit a logarithmic axis, since the setters do not
// compare them. Use this range for drawing and axisMin and axisMax for reporting.
AxisRange ChartModel::drawnRange(AxisId id) const
{
    return DrawableRange(axisMin(id), axisMax(id), state_.axes[axisIndex(id)].logarithmic);
}

// Based on the drawn range, so an automatic spacing follows zooming and new data without being
// stored.
double ChartModel::axisSpacing(AxisId id, AxisSpacing kind) const
{
    const AxisState& axis = state_.axes[axisIndex(id)];
    return SpacingInUse(spacingOf(axis, kind), drawnRange(id), axis.logarithmic);
}

// ---- ChartSeries ----

template <class Edit>
bool ChartSeries::edit(Edit edit)
{
    SeriesState* series = model_->mutableSeries(group_, number_);
    if (series == nullptr || !edit(*series))
        return false;
    model_->seriesChanged(group_, number_);
    return true;
}

// A handle to a missing series reads default values instead of failing. The reference is good only
// until the series count changes or the state is replaced.
const SeriesState& ChartSeries::get() const
{
    static const SeriesState none;
    const SeriesState* series = std::as_const(*model_).findSeries(group_, number_);
    return series ? *series : none;
}

int ChartSeries::pointCount() const
{
    return static_cast<int>(get().points.size());
}

// Points count from 1. Outside the range the result is 0, which a real point may also have, so
// check pointCount where it matters; a hole comes back as HoleValue.
double ChartSeries::x(int point) const
{
    return point >= 1 && point <= pointCount() ? get().points[point - 1].x : 0;
}

double ChartSeries::y(int point) const
{
    return point >= 1 && point <= pointCount() ? get().points[point - 1].y : 0;
}

bool ChartSeries::setPointCount(int count)
{
    return edit([count](SeriesState& s) {
        if (count < 0 || count > MaxSeriesPoints)
            return false;
        // The first points keep their values: going from 5 to 3 keeps points 1 to 3. Added points
        // start with the defaults of ChartPoint.
        s.points.resize(count);
        return true;
    });
}

// Does not extend the series: with 4 points, writing point 5 is refused until setPointCount has
// made room. NaN or infinity is accepted and makes a hole.
bool ChartSeries::setPoint(int point, double x, double y)
{
    return edit([=](SeriesState& s) {
        if (point < 1 || point > static_cast<int>(s.points.size()))
            return false;
        s.points[point - 1] = {storedCoordinate(x), storedCoordinate(y)};
        return true;
    });
}

bool ChartSeries::setX(int point, double x)
{
    return edit([=](SeriesState& s) {
        if (point < 1 || point > static_cast<int>(s.points.size()))
            return false;
        s.points[point - 1].x = storedCoordinate(x);
        return true;
    });
}

bool ChartSeries::setY(int point, double y)
{
    return edit([=](SeriesState& s) {
        if (point < 1 || point > static_cast<int>(s.points.size()))
            return false;
        s.points[point - 1].y = storedCoordinate(y);
        return true;
    });
}

// Replaces the points and their count in one step, with one revision and at most one redraw, where
// a loop over setPoint would cause one for each point.
bool ChartSeries::setPoints(std::vector<ChartPoint> points)
{
    if (points.size() > static_cast<std::size_t>(MaxSeriesPoints))
        return false;
    // Works on the function's own copy, so the series is untouched if the handle turns out to lead
    // nowhere.
    for (ChartPoint& point : points)
        point = {storedCoordinate(point.x), storedCoordinate(point.y)};
    return edit([&points](SeriesState& s) {
        s.points = std::move(points);
        return true;
    });
}

bool ChartSeries::setDisplay(SeriesDisplay display)
{
    return edit([display](SeriesState& s) {
        // Tested as a number because a cast can put any integer into the enum.
        const int code = static_cast<int>(display);
        if (code < 1 || code > 3)
            return false;
        s.display = display;
        return true;
    });
}

bool ChartSeries::setLegendText(const std::string& text)
{
    return edit([&text](SeriesState& s) {
        // All texts of the chart pass through CutText before they are stored, so what is read back
        // may differ from what was given.
        s.legendText = CutText(text);
        return true;
    });
}

bool ChartSeries::setLinePattern(int code)
{
    return edit([code](SeriesState& s) {
        if (!LinePattern::IsKnown(code))
            return false;
        s.linePattern = code;
        return true;
    });
}

bool ChartSeries::setLineColor(ChartColor color)
{
    return edit([color](SeriesState& s) {
        if (!IsChartColor(color))
            return false;
        s.lineColor = color;
        return true;
    });
}

bool ChartSeries::setLineWidth(int width)
{
    return edit([width](SeriesState& s) {
        if (!IsLineWidth(width))
            return false;
        s.lineWidth = width;
        return true;
    });
}

bool ChartSeries::setSymbolShape(int code)
{
    return edit([code](SeriesState& s) {
        if (!SymbolShape::IsKnown(code))
            return false;
        s.symbolShape = code;
        return true;
    });
}

bool ChartSeries::setSymbolColor(ChartColor color)
{
    return edit([color](SeriesState& s) {
        if (!IsChartColor(color))
            return false;
        s.symbolColor = color;
        return true;
    });
}

bool ChartSeries::setSymbolSize(int size)
{
    return edit([size](SeriesState& s) {
        // The symbol size shares the permitted range of line widths.
        if (!IsLineWidth(size))
            return false;
        s.symbolSize = size;
        return true;
    });
}

// ---- ChartGroup ----

int ChartGroup::seriesCount() const
{
    if (group_ < 1 || group_ > 2)
        return 0;
    return static_cast<int>(model_->state_.groups[group_ - 1].series.size());
}

// Keeps the series up to the smaller of the two counts, with their revisions. The same count again
// is accepted and still asks for a redraw.
bool ChartGroup::setSeriesCount(int count)
{
    if (group_ < 1 || group_ > 2 || count < 0 || count > SeriesMax(group_))
        return false;
    auto& series = model_->state_.groups[group_ - 1].series;
    const int old = static_cast<int>(series.size());
    series.resize(count);
    // Renews the revision of each number that appears or disappears. Going from 2 to 5 or from 5
    // to 2 touches 3, 4 and 5 both times, so a series removed and added again is not taken for the
    // old one.
    for (int n = std::min(old, count) + 1; n <= std::max(old, count); ++n)
        model_->revisions_[group_ - 1][n - 1] = ++model_->revisionClock_;
    model_->extentValid_ = false;
    model_->changed(group_);
    return true;
}

bool ChartGroup::held() const
{
    return group_ >= 1 && group_ <= 2 && model_->held_[group_ - 1];
}

// A hold delays only redraws caused by the group's series; the data itself changes at once and
// reads back as changed.
void ChartGroup::setHold(bool held)
{
    if (group_ < 1 || group_ > 2 || model_->held_[group_ - 1] == held)
        return;
    model_->held_[group_ - 1] = held;
    // During a batch the flag is left standing, and setBatchUpdate(false) finds it once the hold
    // is gone.
    if (!held && model_->pending_[group_] && !model_->batch_)
        model_->requestRender();
}

bool ChartGroup::setDataOption(bool on)
{
    if (group_ < 1 || group_ > 2)
        return false;
    model_->state_.groups[group_ - 1].dataOption = on;
    // Counts as a change of the whole chart, so a hold on the group does not delay it.
    model_->changed(0);
    return true;
}

// ---- ChartAxis ----

template <class Edit>
bool ChartAxis::edit(Edit edit)
{
    // The id is tested first, because indexing the axes with an unknown one would leave the array.
    if (!isAxis(id_) || !edit(model_->state_.axes[axisIndex(id_)]))
        return false;
    model_->changed(0);
    return true;
}

const AxisState& ChartAxis::get() const
{
    static const AxisState none;
    return isAxis(id_) ? model_->state_.axes[axisIndex(id_)] : none;
}

// This and the next getters give the value in use, worked out where it is automatic; get() has the
// stored fields, which may be stale while their automatic flag is set.
double ChartAxis::dataMin() const
{
    return isAxis(id_) ? model_->axisDataMin(id_) : 0;
}

double ChartAxis::dataMax() const
{
    return isAxis(id_) ? model_->axisDataMax(id_) : 0;
}

double ChartAxis::min() const
{
    return isAxis(id_) ? model_->axisMin(id_) : 0;
}

double ChartAxis::max() const
{
    return isAxis(id_) ? model_->axisMax(id_) : 0;
}

double ChartAxis::spacing(AxisSpacing kind) const
{
    return isAxis(id_) ? model_->axisSpacing(id_, kind) : 0;
}

bool ChartAxis::isSpacingAutomatic(AxisSpacing kind) const
{
    return spacingOf(get(), kind).automatic;
}

namespace {

// A limit write: finite values only; it clears the automatic flag.
auto limitWrite(AutoValue AxisState::*limit, double value)
{
    return [limit, value](AxisState& axis) {
        if (!std::isfinite(value))
            return false;
        axis.*limit = {value, false};
        return true;
    };
}

} // namespace

bool ChartAxis::setDataMin(double value)
{
    return edit(limitWrite(&AxisState::dataMin, value));
}

bool ChartAxis::setDataMax(double value)
{
    return edit(limitWrite(&AxisState::dataMax, value));
}

bool ChartAxis::setMin(double value)
{
    return edit(limitWrite(&AxisState::min, value));
}

bool ChartAxis::setMax(double value)
{
    return edit(limitWrite(&AxisState::max, value));
}

// The old numbers stay stored but are not used while the flags are set. Both flags change in one
// edit, so the listener never sees only one of them reset.
void ChartAxis::setShownLimitsAutomatic()
{
    edit([](AxisState& axis) {
        axis.min.automatic = true;
        axis.max.automatic = true;
        return true;
    });
}

// Affects the shown limits only where those are automatic too; a minimum or maximum set by hand
// stays.
void ChartAxis::setDataExtentAutomatic()
{
    edit([](AxisState& axis) {
        axis.dataMin.automatic = true;
        axis.dataMax.automatic = true;
        return true;
    });
}

bool ChartAxis::setSpacing(AxisSpacing kind, double value)
{
    return edit([kind, value](AxisState& axis) {
        // Unlike a limit, a value that is not finite is not refused: it is stored as 0 and the
        // spacing still stops being automatic. False therefore means only an unknown axis.
        spacingOf(axis, kind) = {std::isfinite(value) ? value : 0, false};
        return true;
    });
}

// Switching automatic off freezes the spacing at the value in use. If the axis draws at steps of
// 2, it keeps 2 after the range changes.
void ChartAxis::setSpacingAutomatic(AxisSpacing kind, bool automatic)
{
    // Read before the edit, since after the flag is cleared the stored number, perhaps an old one,
    // would be taken.
    const double inUse = spacing(kind);
    edit([=](AxisState& axis) {
        AutoValue& value = spacingOf(axis, kind);
        // A spacing that was already set by hand keeps its own value.
        if (!automatic && value.automatic)
            value.value = inUse;
        value.automatic = automatic;
        return true;
    });
}

void ChartAxis::setShown(bool shown)
{
    edit([shown](AxisState& axis) {
        axis.shown = shown;
        return true;
    });
}

// Limits and spacings set by hand are left alone; the drawn range and the spacing in use take the
// new scale into account the next time they are read.
void ChartAxis::setLogarithmic(bool logarithmic)
{
    edit([logarithmic](AxisState& axis) {
        axis.logarithmic = logarithmic;
        return true;
    });
}

bool ChartAxis::setGridPattern(int linePattern)
{
    return edit([linePattern](AxisState& axis) {
        if (!LinePattern::IsKnown(linePattern))
            return false;
        axis.gridPattern = linePattern;
        return true;
    });
}

bool ChartAxis::setGridColor(ChartColor color)
{
    return edit([color](AxisState& axis) {
        if (!IsChartColor(color))
            return false;
        axis.gridColor = color;
        return true;
    });
}

bool ChartAxis::setOrigin(int originPlacement)
{
    return edit([originPlacement](AxisState& axis) {
        if (!OriginPlacement::IsKnown(originPlacement))
            return false;
        axis.origin = originPlacement;
        return true;
    });
}

bool ChartAxis::setNumberPlacement(int numberPlacement)
{
    return edit([numberPlacement](AxisState& axis) {
        if (!NumberPlacement::IsKnown(numberPlacement))
            return false;
        axis.numberPlacement = numberPlacement;
        return true;
    });
}

bool ChartAxis::setTitleRotation(int textRotation)
{
    return edit([textRotation](AxisState& axis) {
        if (!TextRotation::IsKnown(textRotation))
            return false;
        axis.titleRotation = textRotation;
        return true;
    });
}

bool ChartAxis::setNumberRotation(int textRotation)
{
    return edit([textRotation](AxisState& axis) {
        if (!TextRotation::IsKnown(textRotation))
            return false;
        axis.numberRotation = textRotation;
        return true;
    });
}

bool ChartAxis::setTitle(const std::string& text)
{
    return edit([&text](AxisState& axis) {
        axis.title = CutText(text);
        return true;
    });
}

bool ChartAxis::setTitleFont(const ChartFont& font)
{
    return edit([&font](AxisState& axis) {
        if (!IsValidFont(font))
            return false;
        axis.titleFont = font;
        return true;
    });
}

bool ChartAxis::setNumberFont(const ChartFont& font)
{
    return edit([&font](AxisState& axis) {
        if (!IsValidFont(font))
            return false;
        axis.numberFont = font;
        return true;
    });
}

bool ChartAxis::setLineColor(ChartColor color)
{
    return edit([color](AxisState& axis) {
        if (!IsChartColor(color))
            return false;
        axis.lineColor = color;
        // A colour set by hand takes effect only with the flag cleared, so both change together.
        axis.lineColorAutomatic = false;
        return true;
    });
}

void ChartAxis::setLineColorAutomatic()
{
    edit([](AxisState& axis) {
        // The last colour set by hand stays stored beside the flag.
        axis.lineColorAutomatic = true;
        return true;
    });
}

// ---- ChartLabel ----

template <class Edit>
bool ChartLabel::edit(Edit edit)
{
    // Labels count from 1 in an array of fixed size, so a label cannot be missing, only out of
    // range.
    if (number_ < 1 || number_ > ChartLabelCount || !edit(model_->state_.labels[number_ - 1]))
        return false;
    model_->changed(0);
    return true;
}

const LabelState& ChartLabel::get() const
{
    static const LabelState none;
    return number_ >= 1 && number_ <= ChartLabelCount ? model_->state_.labels[number_ - 1] : none;
}

bool ChartLabel::setShown(bool shown)
{
    return edit([shown](LabelState& label) {
        label.shown = shown;
        return true;
    });
}

bool ChartLabel::setText(const std::string& text)
{
    return edit([&text](LabelState& label) {
        label.text = CutText(text);
        return true;
    });
}

// Chooses which of the two stored places counts. Both are kept, so switching back and forth loses
// neither, and setAttachPoint and setAttachData do not switch the mode themselves.
bool ChartLabel::setAttachMode(LabelAttach attach)
{
    return edit([attach](LabelState& label) {
        if (attach != LabelAttach::DataCoordinates && attach != LabelAttach::SeriesPoint)
            return false;
        label.attach = attach;
        return true;
    });
}

bool ChartLabel::setAttachPoint(int series, int point, int group)
{
    return edit([=](LabelState& label) {
        // Checked against the maximum counts, not against the present data, so a label can be
        // attached before its series is filled. 0 is accepted for series and point, but not for
        // group.
        if (group < 1 || group > 2 || series < 0 || series > SeriesMax(group) || point < 0
            || point > MaxSeriesPoints)
            return false;
        label.group = group;
        label.series = series;
        label.point = point;
        return true;
    });
}

bool ChartLabel::setAttachData(double x, double y)
{
    return edit([x, y](LabelState& label) {
        // Refused here, while a point of a series would turn such a value into a hole.
        if (!std::isfinite(x) || !std::isfinite(y))
            return false;
        label.x = x;
        label.y = y;
        return true;
    });
}

bool ChartLabel::setOffset(int pixels)
{
    return edit([pixels](LabelState& label) {
        if (!IsPixelValue(pixels))
            return false;
        label.offset = pixels;
        return true;
    });
}

// The code is stored as given, as in setRotation and setAlignment below, so readers of these three
// fields can meet any integer.
bool ChartLabel::setAnchor(int code)
{
    return edit([code](LabelState& label) {
        label.anchor = code;
        return true;
    });
}

bool ChartLabel::setRotation(int code)
{
    return edit([code](LabelState& label) {
        label.rotation = code;
        return true;
    });
}

bool ChartLabel::setAlignment(int code)
{
    return edit([code](LabelState& label) {
        label.alignment = code;
        return true;
    });
}

bool ChartLabel::setConnected(bool connected)
{
    return edit([connected](LabelState& label) {
        label.connected = connected;
        return true;
    });
}

bool ChartLabel::setFont(const ChartFont& font)
{
    return edit([&font](LabelState& label) {
        if (!IsValidFont(font))
            return false;
        label.font = font;
        return true;
    });
}

bool ChartLabel::setTextColor(ChartColor color)
{
    return edit([color](LabelState& label) {
        if (!IsChartColor(color))
            return false;
        label.textColor = color;
        return true;
    });
}

bool ChartLabel::setBackColor(ChartColor color)
{
    return edit([color](LabelState& label) {
        if (!IsChartColor(color))
            return false;
        label.backColor = color;
        return true;
    });
}

bool ChartLabel::setBorder(int borderType)
{
    return edit([borderType](LabelState& label) {
        if (!BorderType::IsKnown(borderType))
            return false;
        label.border = borderType;
        return true;
    });
}

bool ChartLabel::setBorderWidth(int width)
{
    return edit([width](LabelState& label) {
        if (!IsLineWidth(width))
            return false;
        label.borderWidth = width;
        return true;
    });
}

// ---- ChartTextBox ----

template <class Edit>
bool ChartTextBox::edit(Edit edit)
{
    // Header and footer share one type, and footer_ picks the one that is written. Both always
    // exist, so false can only come from the callback.
    if (!edit(footer_ ? model_->state_.footer : model_->state_.header))
        return false;
    model_->changed(0);
    return true;
}

const TextBoxState& ChartTextBox::get() const
{
    return footer_ ? model_->state_.footer : model_->state_.header;
}

bool ChartTextBox::setText(const std::string& text)
{
    return edit([&text](TextBoxState& box) {
        box.text = CutText(text);
        return true;
    });
}

bool ChartTextBox::setLeft(int pixels)
{
    return edit([pixels](TextBoxState& box) {
        if (!IsPixelValue(pixels))
            return false;
        // Writes the place and clears the automatic flag together. Left and top have separate
        // flags, so one can be fixed while the other stays automatic.
        box.left = {pixels, false};
        return true;
    });
}

bool ChartTextBox::setTop(int pixels)
{
    return edit([pixels](TextBoxState& box) {
        if (!IsPixelValue(pixels))
            return false;
        box.top = {pixels, false};
        return true;
    });
}

void ChartTextBox::setLeftAutomatic()
{
    edit([](TextBoxState& box) {
        box.left.automatic = true;
        return true;
    });
}

void ChartTextBox::setTopAutomatic()
{
    edit([](TextBoxState& box) {
        box.top.automatic = true;
        return true;
    });
}

bool ChartTextBox::setFont(const ChartFont& font)
{
    return edit([&font](TextBoxState& box) {
        if (!IsValidFont(font))
            return false;
        box.font = font;
        return true;
    });
}

bool ChartTextBox::setTextColor(ChartColor color)
{
    return edit([color](TextBoxState& box) {
        if (!IsChartColor(color))
            return false;
        box.textColor = color;
        return true;
    });
}

bool ChartTextBox::setBackColor(ChartColor color)
{
    return edit([color](TextBoxState& box) {
        if (!IsChartColor(color))
            return false;
        box.backColor = color;
        return true;
    });
}

bool ChartTextBox::setBorder(int borderType)
{
    return edit([borderType](TextBoxState& box) {
        if (!BorderType::IsKnown(borderType))
            return false;
        box.border = borderType;
        return true;
    });
}

bool ChartTextBox::setBorderWidth(int width)
{
    return edit([width](TextBoxState& box) {
        if (!IsLineWidth(width))
            return false;
        box.borderWidth = width;
        return true;
    });
}

// ---- ChartLegend ----

template <class Edit>
bool ChartLegend::edit(Edit edit)
{
    // The chart has exactly one legend, so no lookup can fail and only the callback can refuse.
    if (!edit(model_->state_.legend))
        return false;
    model_->changed(0);
    return true;
}

const LegendState& ChartLegend::get() const
{
    return model_->state_.legend;
}

void ChartLegend::setShown(bool shown)
{
    edit([shown](LegendState& legend) {
        legend.shown = shown;
        return true;
    });
}

bool ChartLegend::setOrientation(int legendOrientation)
{
    return edit([legendOrientation](LegendState& legend) {
        if (!LegendOrientation::IsKnown(legendOrientation))
            return false;
        legend.orientation = legendOrientation;
        return true;
    });
}

bool ChartLegend::setBorder(int borderType)
{
    return edit([borderType](LegendState& legend) {
        if (!BorderType::IsKnown(borderType))
            return false;
        legend.border = borderType;
        return true;
    });
}

bool ChartLegend::setBorderWidth(int width)
{
    return edit([width](LegendState& legend) {
        if (!IsLineWidth(width))
            return false;
        legend.borderWidth = width;
        return true;
    });
}

bool ChartLegend::setBackColor(ChartColor color)
{
    return edit([color](LegendState& legend) {
        if (!IsChartColor(color))
            return false;
        legend.backColor = color;
        return true;
    });
}

bool ChartLegend::setTextColor(ChartColor color)
{
    return edit([color](LegendState& legend) {
        if (!IsChartColor(color))
            return false;
        legend.textColor = color;
        return true;
    });
}

bool ChartLegend::setFont(const ChartFont& font)
{
    return edit([&font](LegendState& legend) {
        if (!IsValidFont(font))
            return false;
        legend.font = font;
        return true;
    });
}

bool ChartLegend::setLeft(int pixels)
{
    return edit([pixels](LegendState& legend) {
        if (!IsPixelValue(pixels))
            return false;
        legend.left = {pixels, false};
        return true;
    });
}

bool ChartLegend::setTop(int pixels)
{
    return edit([pixels](LegendState& legend) {
        if (!IsPixelValue(pixels))
            return false;
        legend.top = {pixels, false};
        return true;
    });
}

// Leaves top as it is; a legend can have a fixed top with an automatic left.
void ChartLegend::setLeftAutomatic()
{
    edit([](LegendState& legend) {
        legend.left.automatic = true;
        return true;
    });
}

void ChartLegend::setTopAutomatic()
{
    edit([](LegendState& legend) {
        legend.top.automatic = true;
        return true;
    });
}

// ---- ChartArea ----

template <class Edit>
bool ChartArea::edit(Edit edit)
{
    if (!edit(model_->state_.chartArea))
        return false;
    model_->changed(0);
    return true;
}

const ChartAreaState& ChartArea::get() const
{
    return model_->state_.chartArea;
}

// All four values are accepted or refused together, so a bad height does not leave a half moved
// area.
bool ChartArea::setLocation(int left, int top, int width, int height)
{
    // Width and height must also not be negative, a test that left and top do not get.
    return edit([=](ChartAreaState& area) {
        if (!IsPixelValue(left) || !IsPixelValue(top) || width < 0 || height < 0 || !IsPixelValue(width)
            || !IsPixelValue(height))
            return false;
        // One flag covers the whole rectangle, unlike the separate flags of the legend and the
        // text boxes.
        area.automatic = false;
        area.left = left;
        area.top = top;
        area.width = width;
        area.height = height;
        return true;
    });
}

void ChartArea::setLocationAutomatic()
{
    edit([](ChartAreaState& area) {
        // The rectangle set last stays in the state, so get() still shows it although it is not in
        // force.
        area.automatic = true;
        return true;
    });
}

bool ChartArea::setBorder(int borderType)
{
    return edit([borderType](ChartAreaState& area) {
        if (!BorderType::IsKnown(borderType))
            return false;
        area.border = borderType;
        return true;
    });
}

bool ChartArea::setBorderWidth(int width)
{
    return edit([width](ChartAreaState& area) {
        if (!IsLineWidth(width))
            return false;
        area.borderWidth = width;
        return true;
    });
}

bool ChartArea::setBackground(ChartColor color)
{
    return edit([color](ChartAreaState& area) {
        if (!IsChartColor(color))
            return false;
        area.background = color;
        return true;
    });
}

bool ChartArea::setForeground(ChartColor color)
{
    return edit([color](ChartAreaState& area) {
        if (!IsChartColor(color))
            return false;
        area.foreground = color;
        return true;
    });
}

// ---- PlotArea ----

template <class Edit>
bool PlotArea::edit(Edit edit)
{
    if (!edit(model_->state_.plotArea))
        return false;
    model_->changed(0);
    return true;
}

const PlotAreaState& PlotArea::get() const
{
    return model_->state_.plotArea;
}

bool PlotArea::setFill(ChartColor color)
{
    return edit([color](PlotAreaState& plot) {
        if (!IsChartColor(color))
            return false;
        plot.fill = color;
        return true;
    });
}

void PlotArea::setFrameShown(bool shown)
{
    edit([shown](PlotAreaState& plot) {
        plot.frameShown = shown;
        return true;
    });
}

// Each side has its own automatic flag, so fixing the left margin leaves the other three to the
// layout.
bool PlotArea::setMargin(PlotSide side, int pixels)
{
    return edit([side, pixels](PlotAreaState& plot) {
        if (!IsPixelValue(pixels))
            return false;
        marginOf(plot, side) = {pixels, false};
        return true;
    });
}

void PlotArea::setMarginAutomatic(PlotSide side)
{
    edit([side](PlotAreaState& plot) {
        marginOf(plot, side).automatic = true;
        return true;
    });
}
