#pragma once

#include "desktop/companions/storage/docfile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <optional>

// The report definitions file: one compound file, each report a storage of
// its root named by the report, holding six text streams.
namespace tabulon {

inline const QString ReportFileName = QStringLiteral("TABULON.VRD");
inline const QUuid ReportClass{QStringLiteral("{20CCD061-32CE-11D3-B5AD-00C0DFE69018}")};
inline constexpr quint32 OpenMode = docfile::STGM_READWRITE | docfile::STGM_SHARE_EXCLUSIVE;
inline constexpr quint32 CreateMode = docfile::STGM_CREATE | OpenMode;
inline constexpr qsizetype MaxReportName = 20;

struct OrderedField
{
    QString name;
    qint32 id = 0;
    friend bool operator==(const OrderedField &, const OrderedField &) = default;
};

// A report as Save writes it and Open reads it.
struct Report
{
    qint32 templateId = 0;
    QString title;
    QStringList selectedFields;
    QList<OrderedField> orderedFields;
};

// The file's root, open for the program's run: the existing file, or a new
// one when none exists. A file that exists but does not open gives none,
// the file left as it is, and *error says why.
std::unique_ptr<docfile::TDocFileStorage> openReportFile(const QString &path, QString *error);

// Why a name cannot be a report's name, or empty when it can. Names longer
// than MaxReportName are refused by the caller with its own warning.
QString reportNameProblem(const QString &name);

// The reports of the root, by name in the file's order.
QStringList reportNames(docfile::TDocFileStorage &root);

// A new report storage with its six first streams, the root committed;
// none on failure (the root's LastError says why).
std::unique_ptr<docfile::TDocFileStorage> createReport(docfile::TDocFileStorage &root, const QString &name);
std::unique_ptr<docfile::TDocFileStorage> openReport(docfile::TDocFileStorage &root, const QString &name);
// Destroys the report's storage and commits the root.
bool deleteReport(docfile::TDocFileStorage &root, const QString &name);

// Writes the report into its storage in the file's order of writing, then
// commits the root. False with the reason in *error.
bool saveReport(docfile::TDocFileStorage &root, docfile::TDocFileStorage &report, const Report &content, QString *error);
// The report's template id and, when that is not 0, the rest.
Report readReport(docfile::TDocFileStorage &report);

// A short date as the process's locale shows it.
QString shortDate();

} // namespace tabulon
