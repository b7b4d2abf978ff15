#pragma once
// What a screen reader is told of the vehicle table beside its name and size, which count the
// rows kept empty below the vehicles: the columns by their headings and how many rows hold a
// vehicle, "Columns Vehicle Name and Total. 21 vehicles, then Lend Lease; the 9 rows below are
// empty." A reader that reads a table row by row without its headings says this on entry.

#include <QString>

namespace Armalyx::TableSpeech {

struct TVehicleTable {
    // The columns' headings, "Vehicle Name" and "Total".
    QString NameHeading;
    QString TotalHeading;
    // The rows of vehicles, then the row after them ("Lend Lease"), then the empty rows.
    int Vehicles = 0;
    QString LastRow;
    int EmptyRows = 0;
};

QString VehicleTableText(const TVehicleTable& table);

} // namespace Armalyx::TableSpeech
