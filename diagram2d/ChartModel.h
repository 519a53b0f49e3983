// The 2D chart without widgets: what the diagram window draws and the design dialog styles.
// It holds a ChartState (chart, chart area, plot area, header, footer, legend, axes "X", "Y"
// and "Y2", chart group 1 with 39 series, group 2 with 12, labels 1 to 39) and asks its
// view to redraw after every change, or once at the end of a batch.
//
//     ChartModel chart;
//     chart.setBatchUpdate(true);                 // may be switched on repeatedly
//     chart.series(1, 5).setPoints(points);       // group 1, series 5
//     chart.series(1, 5).setLineColor(RgbColor(0, 128, 0));
//     chart.label(5).setAttachPoint(5, 120);      // label 5 at point 120 of series 5
//     chart.axis(AxisId::X).setSpacing(AxisSpacing::Grid, 50);
//     chart.setBatchUpdate(false);                // one redraw
//
// Writes go through small handles (ChartSeries, ChartAxis, ...) that the model hands out by
// number. A number outside the chart (series 40 of group 1, label 0, group 3) addresses
// nothing: its writes are dropped and its reads give the fresh defaults, so the caller goes
// on with its next step as the diagram window expects. Every setter returns false when it
// drops the write: an unknown code, a colour outside -1 to &HFFFFFF, a width outside 0 to
// 100, a pixel value beyond 100 000, a non-finite limit. Texts longer than 10 000 characters
// are cut. A point coordinate that is NaN or infinite is stored as the hole 1E+308.
//
// Reading a limit or a spacing gives the value in use: the chart's own choice while it is
// automatic. Automatic data extents follow the drawable points of the shown and hidden
// series of both groups ("Y2" follows "Y"); automatic shown limits follow the data extent.
#pragma once

#include "diagram2d/ChartScale.h"
#include "diagram2d/ChartState.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ChartModel;

enum class AxisSpacing { Grid, Tick, Number };
enum class PlotSide { Left, Top, Right, Bottom };

// One series of a chart group.
class ChartSeries {
public:
    const SeriesState& get() const;
    int pointCount() const;
    double x(int point) const; // 0 outside 1 to the point count
    double y(int point) const;

    bool setPointCount(int count); // 0 to 100 000; added points are holes
    bool setPoint(int point, double x, double y);
    bool setX(int point, double x);
    bool setY(int point, double y);
    bool setPoints(std::vector<ChartPoint> points); // replaces all points
    bool setDisplay(SeriesDisplay display);
    bool setLegendText(const std::string& text);
    bool setLinePattern(int code);
    bool setLineColor(ChartColor color);
    bool setLineWidth(int width);
    bool setSymbolShape(int code);
    bool setSymbolColor(ChartColor color);
    bool setSymbolSize(int size);

private:
    friend class ChartModel;
    ChartSeries(ChartModel* model, int group, int number) : model_(model), group_(group), number_(number) {}
    template <class Edit>
    bool edit(Edit edit);
    ChartModel* model_;
    int group_, number_;
};

// Chart group 1 or 2: the number of its series, and a hold on redrawing while its data
// are rewritten (a switch like the batch update).
class ChartGroup {
public:
    int seriesCount() const;
    bool setSeriesCount(int count); // 0 to 39 (group 1) or 12 (group 2); new series are fresh
    bool held() const;
    void setHold(bool held);        // releasing redraws once when the batch update is off
    bool setDataOption(bool on);

private:
    friend class ChartModel;
    ChartGroup(ChartModel* model, int group) : model_(model), group_(group) {}
    ChartModel* model_;
    int group_;
};

// Axis "X", "Y" or "Y2". Limits and spacings are in axis units.
class ChartAxis {
public:
    const AxisState& get() const;
    double dataMin() const; // values in use
    double dataMax() const;
    double min() const;
    double max() const;
    double spacing(AxisSpacing kind) const;
    bool isSpacingAutomatic(AxisSpacing kind) const;

    bool setDataMin(double value); // each clears its automatic flag
    bool setDataMax(double value);
    bool setMin(double value);
    bool setMax(double value);
    void setShownLimitsAutomatic(); // the shown limits follow the data extent again
    void setDataExtentAutomatic();  // the data extent follows the data again
    bool setSpacing(AxisSpacing kind, double value); // clears the flag; a value not above 0,
                                                     // or not finite (kept as 0), draws as automatic
    void setSpacingAutomatic(AxisSpacing kind, bool automatic); // clearing keeps the value in use
    void setShown(bool shown);
    void setLogarithmic(bool logarithmic);
    bool setGridPattern(int linePattern);
    bool setGridColor(ChartColor color);
    bool setOrigin(int originPlacement);
    bool setNumberPlacement(int numberPlacement);
    bool setTitleRotation(int textRotation);
    bool setNumberRotation(int textRotation);
    bool setTitle(const std::string& text);
    bool setTitleFont(const ChartFont& font);
    bool setNumberFont(const ChartFont& font);
    bool setLineColor(ChartColor color); // clears lineColorAutomatic
    void setLineColorAutomatic();

private:
    friend class ChartModel;
    ChartAxis(ChartModel* model, AxisId id) : model_(model), id_(id) {}
    template <class Edit>
    bool edit(Edit edit);
    ChartModel* model_;
    AxisId id_;
};

// Chart label 1 to 39.
class ChartLabel {
public:
    const LabelState& get() const;
    bool setShown(bool shown);
    bool setText(const std::string& text);
    bool setAttachMode(LabelAttach attach);
    bool setAttachPoint(int series, int point, int group = 1); // used in SeriesPoint mode
    bool setAttachData(double x, double y);                    // used in DataCoordinates mode
    bool setOffset(int pixels);
    bool setAnchor(int code);    // any code is kept
    bool setRotation(int code);  // any code is kept
    bool setAlignment(int code); // any code is kept
    bool setConnected(bool connected);
    bool setFont(const ChartFont& font);
    bool setTextColor(ChartColor color);
    bool setBackColor(ChartColor color);
    bool setBorder(int borderType);
    bool setBorderWidth(int width);

private:
    friend class ChartModel;
    ChartLabel(ChartModel* model, int number) : model_(model), number_(number) {}
    template <class Edit>
    bool edit(Edit edit);
    ChartModel* model_;
    int number_;
};

// The header or the footer.
class ChartTextBox {
public:
    const TextBoxState& get() const;
    bool setText(const std::string& text);
    bool setLeft(int pixels); // clears the automatic flag
    bool setTop(int pixels);
    void setLeftAutomatic();
    void setTopAutomatic();
    bool setFont(const ChartFont& font);
    bool setTextColor(ChartColor color);
    bool setBackColor(ChartColor color);
    bool setBorder(int borderType);
    bool setBorderWidth(int width);

private:
    friend class ChartModel;
    ChartTextBox(ChartModel* model, bool footer) : model_(model), footer_(footer) {}
    template <class Edit>
    bool edit(Edit edit);
    ChartModel* model_;
    bool footer_;
};

class ChartLegend {
public:
    const LegendState& get() const;
    void setShown(bool shown);
    bool setOrientation(int legendOrientation);
    bool setBorder(int borderType);
    bool setBorderWidth(int width);
    bool setBackColor(ChartColor color); // -1 transparent
    bool setTextColor(ChartColor color);
    bool setFont(const ChartFont& font);
    bool setLeft(int pixels);
    bool setTop(int pixels);
    void setLeftAutomatic();
    void setTopAutomatic();

private:
    friend class ChartModel;
    explicit ChartLegend(ChartModel* model) : model_(model) {}
    template <class Edit>
    bool edit(Edit edit);
    ChartModel* model_;
};

// The chart area holds the plot area with the axes, their numbers and titles.
class ChartArea {
public:
    const ChartAreaState& get() const;
    bool setLocation(int left, int top, int width, int height); // clears automatic
    void setLocationAutomatic();
    bool setBorder(int borderType);
    bool setBorderWidth(int width);
    bool setBackground(ChartColor color);
    bool setForeground(ChartColor color);

private:
    friend class ChartModel;
    explicit ChartArea(ChartModel* model) : model_(model) {}
    template <class Edit>
    bool edit(Edit edit);
    ChartModel* model_;
};

class PlotArea {
public:
    const PlotAreaState& get() const;
    bool setFill(ChartColor color);
    void setFrameShown(bool shown);
    bool setMargin(PlotSide side, int pixels); // clears that side's automatic flag
    void setMarginAutomatic(PlotSide side);

private:
    friend class ChartModel;
    explicit PlotArea(ChartModel* model) : model_(model) {}
    template <class Edit>
    bool edit(Edit edit);
    ChartModel* model_;
};

class ChartModel {
public:
    ChartModel();
    ChartModel(const ChartModel&) = delete;
    ChartModel& operator=(const ChartModel&) = delete;

    const ChartState& state() const { return state_; }
    // Takes over a whole chart (a loaded diagram file, or FreshChartState()); one redraw.
    void replaceState(ChartState state);

    // Called for every redraw the chart asks for (the view sets it).
    void setRenderListener(std::function<void()> listener);
    // Batch update: a switch, not a counter. Switching it on again changes nothing; the
    // first switch-off redraws once when anything changed meanwhile.
    void setBatchUpdate(bool on);
    bool batchUpdate() const { return batch_; }

    bool setBackground(ChartColor color);
    bool setBorder(int borderType);
    bool setBorderWidth(int width);

    ChartSeries series(int group, int number) { return {this, group, number}; }
    ChartGroup group(int group) { return {this, group}; }
    ChartAxis axis(AxisId id) { return {this, id}; }
    ChartLabel label(int number) { return {this, number}; }
    ChartTextBox header() { return {this, false}; }
    ChartTextBox footer() { return {this, true}; }
    ChartLegend legend() { return ChartLegend(this); }
    ChartArea chartArea() { return ChartArea(this); }
    PlotArea plotArea() { return PlotArea(this); }

    // The shown limits of "X", "Y" and "Y2" follow their data extents again (zoom reset).
    void resetZoom();

    // Values in use, for readers that hold a const chart.
    double axisDataMin(AxisId id) const;
    double axisDataMax(AxisId id) const;
    double axisMin(AxisId id) const;
    double axisMax(AxisId id) const;
    AxisRange drawnRange(AxisId id) const; // DrawableRange of the shown limits
    double axisSpacing(AxisId id, AxisSpacing kind) const;

    // The series of a group, or nullptr outside the chart.
    const SeriesState* findSeries(int group, int number) const;
    // Grows with every change of that series' points or style, so a view redraws only the
    // series that changed.
    std::uint64_t seriesRevision(int group, int number) const;

private:
    friend class ChartSeries;
    friend class ChartGroup;
    friend class ChartAxis;
    friend class ChartLabel;
    friend class ChartTextBox;
    friend class ChartLegend;
    friend class ChartArea;
    friend class PlotArea;

    // A change of the chart-wide state (scope 0) or of a group's series (scope 1 or 2).
    void changed(int scope);
    void requestRender();
    SeriesState* mutableSeries(int group, int number);
    void seriesChanged(int group, int number);
    const DataExtent& dataExtent() const;

    ChartState state_;
    std::function<void()> listener_;
    bool batch_ = false;
    std::array<bool, 2> held_{};
    std::array<bool, 3> pending_{};
    std::array<std::vector<std::uint64_t>, 2> revisions_;
    std::uint64_t revisionClock_ = 0;
    mutable DataExtent extent_;
    mutable bool extentValid_ = false;
};
