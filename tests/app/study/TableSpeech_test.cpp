// What a screen reader is told of the vehicle table on entry: its headings and how many of its
// rows hold vehicles.
#include "TableSpeech.h"

#include <gtest/gtest.h>

#include <QString>

using namespace Armalyx;

TEST(TableSpeech, NamesTheHeadingsTheVehiclesAndTheEmptyRows) {
    const struct {
        int Vehicles;
        int EmptyRows;
        const char* Text;
    } cases[] = {
        {21, 9,
         "Columns Vehicle Name and Total. 21 vehicles, then Lend Lease; the 9 rows below are "
         "empty."},
        {29, 1,
         "Columns Vehicle Name and Total. 29 vehicles, then Lend Lease; the row below is "
         "empty."},
        {35, 0, "Columns Vehicle Name and Total. 35 vehicles, then Lend Lease."},
        {1, 29,
         "Columns Vehicle Name and Total. 1 vehicle, then Lend Lease; the 29 rows below are "
         "empty."},
        {0, 30,
         "Columns Vehicle Name and Total. No vehicles, then Lend Lease; the 30 rows below "
         "are empty."},
    };
    for (const auto& test : cases) {
        const TableSpeech::TVehicleTable table{QStringLiteral("Vehicle Name"),
                                               QStringLiteral("Total"), test.Vehicles,
                                               QStringLiteral("Lend Lease"), test.EmptyRows};
        EXPECT_EQ(TableSpeech::VehicleTableText(table), QString::fromUtf8(test.Text));
    }
}
