#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace database {

// What a new user needs to see the suite at work: two products with folder
// trees of two levels (document, appraisal, task and contact folders),
// templates whose stored content is a word-processor document with form
// fields and bookmarks, documents made from them with their field values,
// glossary terms and cross references linked to them, appraisal templates,
// contacts of the three party types and a task. It goes only into a data
// source whose tables for it are all empty. Each kind of row is made by a
// function of its own in sampledata.cpp.
class SampleData
{
public:
    struct Row
    {
        QString table;
        QStringList columns;
        QList<automation::Variant> values;
    };

    // The sample's own organisation (party 1), the installation's name for
    // itself when the set-up adds the sample and none is set.
    static const QString OrganisationName;

    static const std::vector<Row> &rows();
    // The tables that must be empty before the sample goes in.
    static QStringList tables();
};

} // namespace database
