#include "desktop/companions/tabulon/reportfile.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLocale>

namespace tabulon {

using docfile::TDocFileStorage;
using docfile::TDocFileStream;

namespace {

const QStringList rewritten{QStringLiteral("DateModified"), QStringLiteral("TemplateID"),
                            QStringLiteral("SelectedFields"), QStringLiteral("OrderedFields"),
                            QStringLiteral("ReportTitle")};

bool writeStream(TDocFileStorage &storage, const QString &name, const QString &text, bool openFirst, QString *error)
{
    const std::unique_ptr<TDocFileStream> stream = openFirst ? storage.OpenOrCreateStream(name, OpenMode, CreateMode)
                                                             : storage.CreateStream(name, CreateMode);
    if (!stream) {
        *error = storage.LastError();
        return false;
    }
    stream->SetSize(0);
    if (stream->WriteString(text) < 0) {
        *error = stream->LastError();
        return false;
    }
    if (!storage.Commit()) {
        *error = storage.LastError();
        return false;
    }
    return true;
}

QString readStream(TDocFileStorage &storage, const QString &name)
{
    const std::unique_ptr<TDocFileStream> stream = storage.OpenStream(name, OpenMode);
    return stream ? stream->ReadString() : QString();
}

QStringList linesOf(const QString &text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString joinedLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace

std::unique_ptr<TDocFileStorage> openReportFile(const QString &path, QString *error)
{
    return docfile::OpenOrCreateDocFile(path, OpenMode, CreateMode, error);
}

QString reportNameProblem(const QString &name)
{
    for (const QChar c : {u'\\', u'/', u':', u'!'})
        if (name.contains(c))
            return QStringLiteral("A report name cannot hold \\ / : or !");
    return {};
}

QStringList reportNames(TDocFileStorage &root)
{
    QStringList names;
    root.EnumElements(0, [&](const QString &name, int, qintptr) {
        names << name;
        return true;
    });
    return names;
}

std::unique_ptr<TDocFileStorage> createReport(TDocFileStorage &root, const QString &name)
{
    std::unique_ptr<TDocFileStorage> report = root.CreateStorage(name, CreateMode);
    if (!report)
        return nullptr;
    report->SetClass(ReportClass);
    const QString today = shortDate();
    QString error;
    for (const auto &[stream, text] : {std::pair{QStringLiteral("DateCreated"), today},
                                       {QStringLiteral("DateModified"), today},
                                       {QStringLiteral("TemplateID"), QStringLiteral("0")},
                                       {QStringLiteral("SelectedFields"), QStringLiteral("0")},
                                       {QStringLiteral("OrderedFields"), QStringLiteral("0")},
                                       {QStringLiteral("ReportTitle"), QStringLiteral("none")}})
        if (!writeStream(*report, stream, text, false, &error))
            return nullptr;
    if (!root.Commit())
        return nullptr;
    return report;
}

std::unique_ptr<TDocFileStorage> openReport(TDocFileStorage &root, const QString &name)
{
    return root.OpenStorage(name, OpenMode);
}

bool deleteReport(TDocFileStorage &root, const QString &name)
{
    return root.DestroyElement(name) && root.Commit();
}

bool saveReport(TDocFileStorage &root, TDocFileStorage &report, const Report &content, QString *error)
{
    for (const QString &name : rewritten) {
        report.DestroyElement(name);
        report.Commit(docfile::STGC_OVERWRITE);
    }
    QStringList ordered;
    for (const OrderedField &field : content.orderedFields)
        ordered << field.name + u'#' + QString::number(field.id);
    if (!writeStream(report, QStringLiteral("DateModified"), shortDate(), true, error)
        || !writeStream(report, QStringLiteral("TemplateID"), QString::number(content.templateId), true, error)
        || !writeStream(report, QStringLiteral("ReportTitle"), content.title, false, error)
        || !writeStream(report, QStringLiteral("SelectedFields"), joinedLines(content.selectedFields), true, error)
        || !writeStream(report, QStringLiteral("OrderedFields"), joinedLines(ordered), true, error))
        return false;
    if (!root.Commit()) {
        *error = root.LastError();
        return false;
    }
    return true;
}

Report readReport(TDocFileStorage &report)
{
    Report content;
    content.templateId = readStream(report, QStringLiteral("TemplateID")).trimmed().toInt();
    if (content.templateId == 0)
        return content;
    content.title = readStream(report, QStringLiteral("ReportTitle"));
    content.selectedFields = linesOf(readStream(report, QStringLiteral("SelectedFields")));
    for (const QString &line : linesOf(readStream(report, QStringLiteral("OrderedFields")))) {
        // The id follows the last "#": a field's name may hold one.
        const qsizetype mark = line.lastIndexOf(u'#');
        if (mark < 0)
            content.orderedFields.append({line, 0});
        else
            content.orderedFields.append({line.left(mark), line.mid(mark + 1).toInt()});
    }
    return content;
}

QString shortDate()
{
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
}

} // namespace tabulon
