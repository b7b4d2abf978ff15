#pragma once
// The availability chart's months as a screen reader meets them: a list named "Months", a child
// of the chart after its cells, holding one item per month shown, in order. A reader that tells
// where the focus is says which month of how many the cursor stands on ("3 of 48").

#include <QAccessibleInterface>
#include <QPointer>

class TChart;
class TChartAccessible;

class TChartMonthListAccessible final : public QAccessibleInterface {
public:
    explicit TChartMonthListAccessible(TChart* chart);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override;

private:
    // The chart's interface; none once the chart is gone.
    TChartAccessible* Table() const;

    QPointer<TChart> m_chart;
};
