#include "TChartMonthListAccessible.h"

#include "TChartAccessible.h"
#include "TChartMonthAccessible.h"

#include <TChart.h>

TChartMonthListAccessible::TChartMonthListAccessible(TChart* chart) : m_chart(chart) {}

TChartAccessible* TChartMonthListAccessible::Table() const {
    if (m_chart.isNull()) {
        return nullptr;
    }
    return dynamic_cast<TChartAccessible*>(QAccessible::queryAccessibleInterface(m_chart.data()));
}

bool TChartMonthListAccessible::isValid() const {
    return Table() != nullptr;
}

QWindow* TChartMonthListAccessible::window() const {
    const TChartAccessible* table = Table();
    return table == nullptr ? nullptr : table->window();
}

QAccessibleInterface* TChartMonthListAccessible::parent() const {
    return Table();
}

QAccessibleInterface* TChartMonthListAccessible::child(int index) const {
    const TChartAccessible* table = Table();
    return table == nullptr || index < 0 || index >= table->rowCount() ? nullptr
                                                                       : table->MonthItem(index);
}

int TChartMonthListAccessible::childCount() const {
    const TChartAccessible* table = Table();
    return table == nullptr ? 0 : table->rowCount();
}

int TChartMonthListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* month = dynamic_cast<const TChartMonthAccessible*>(child);
    return month != nullptr && month->parent() == this && month->Row() < childCount() ? month->Row()
                                                                                      : -1;
}

// The months lie along the plot, each item over the whole chart: a point finds none of them.
QAccessibleInterface* TChartMonthListAccessible::childAt(int /*x*/, int /*y*/) const {
    return nullptr;
}

QString TChartMonthListAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? QStringLiteral("Months") : QString();
}

QRect TChartMonthListAccessible::rect() const {
    const TChartAccessible* table = Table();
    return table == nullptr ? QRect() : table->rect();
}

QAccessible::State TChartMonthListAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    state.invalid = !isValid();
    return state;
}
