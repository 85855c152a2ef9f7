#pragma once

#include <QString>

namespace database {

// What a column holds, independent of the engine that stores it.
enum class ColumnKind {
    Integer,    // 32-bit integer: ids, codes, counts
    YesNo,      // boolean stored as -1 (True) and 0 (False)
    Text,       // short text, compared and sorted without regard to case
    LongText,   // text of any length, moved in chunks
    LongBinary, // bytes of any length (stored documents)
    Date,       // date and time, stored so that it sorts
    Currency,   // fixed point with four decimal places
};

// One column of a table of the suite. Besides its storage, a column records
// where its values come from, because the table groups of the master list
// describe every column to the field definitions: the master-list group whose
// entry ids it holds, or that it holds party ids.
struct ColumnDef
{
    enum class Default {
        None,
        Number, // defaultNumber
        Now,    // the local date and time of the insert
    };

    QString name;
    ColumnKind kind = ColumnKind::Integer;
    int masterGroup = 0; // 0: not a master-list code
    bool partyId = false;
    Default defaultKind = Default::None;
    int defaultNumber = 0;
    bool unbounded = false; // Text: no length limit (SQLite enforces none anyway)

    // Builders for the table of tables, so that each column reads as one line.
    ColumnDef codes(int group) const
    {
        ColumnDef c = *this;
        c.masterGroup = group;
        return c;
    }
    ColumnDef partyIds() const
    {
        ColumnDef c = *this;
        c.partyId = true;
        return c;
    }
    ColumnDef defaultsTo(int number) const
    {
        ColumnDef c = *this;
        c.defaultKind = Default::Number;
        c.defaultNumber = number;
        return c;
    }
    // A text column whose values may outgrow short text: a list that grows
    // (a field's bookmark and those of its copies), compared and read as
    // short text still, so that it comes with the rows.
    ColumnDef withoutLengthLimit() const
    {
        ColumnDef c = *this;
        c.unbounded = true;
        return c;
    }
    ColumnDef defaultsToNow() const
    {
        ColumnDef c = *this;
        c.defaultKind = Default::Now;
        return c;
    }

    // A column the database fills when an insert leaves it out never holds
    // Null, so a row inserted without it does not stop later loads.
    bool notNull() const { return defaultKind != Default::None; }
};

} // namespace database
