#include "TableSpeech.h"

namespace Armalyx::TableSpeech {

namespace {

QString VehiclesText(int vehicles) {
    if (vehicles <= 0) {
        return QStringLiteral("No vehicles");
    }
    return vehicles == 1 ? QStringLiteral("1 vehicle")
                         : QStringLiteral("%1 vehicles").arg(vehicles);
}

QString EmptyRowsText(int emptyRows) {
    if (emptyRows <= 0) {
        return QString();
    }
    return emptyRows == 1 ? QStringLiteral("; the row below is empty")
                          : QStringLiteral("; the %1 rows below are empty").arg(emptyRows);
}

} // namespace

QString VehicleTableText(const TVehicleTable& table) {
    return QStringLiteral("Columns %1 and %2. %3, then %4%5.")
        .arg(table.NameHeading, table.TotalHeading, VehiclesText(table.Vehicles), table.LastRow,
             EmptyRowsText(table.EmptyRows));
}

} // namespace Armalyx::TableSpeech
