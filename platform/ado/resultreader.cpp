#include "platform/ado/resultreader.h"

#include "platform/ado/adolog.h"
#include "platform/ado/columnvalue.h"

#include "platform/ado/session.h"
#include "platform/ado/statement.h"
#include "platform/ado/tablecatalog.h"

#include <sqlext.h>
#include <sqlucode.h>

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ado {

using automation::Variant;

namespace {

// Text columns up to this many characters are fetched in blocks.
constexpr SQLULEN kMaxBoundChars = 4000;
// Bytes of column arrays per block, and the bounds on rows per block.
constexpr size_t kBlockBytes = size_t(4) << 20;
constexpr size_t kMinBlockRows = 16;
constexpr size_t kMaxBlockRows = 1024;
// The first piece of a value read with SQLGetData, on the stack.
constexpr size_t kFirstPieceBytes = 2048;
// Rows of the first block of a result, when no larger buffer is at hand.
constexpr size_t kFirstBlockRows = 32;

size_t aligned(size_t bytes)
{
    constexpr size_t alignment = 16;
    return (bytes + alignment - 1) & ~(alignment - 1);
}

// A fetched timestamp as a day number; none for one that is no date.
std::optional<double> dayNumber(const SQL_TIMESTAMP_STRUCT &ts)
{
    const QDate date(ts.year, ts.month, ts.day);
    if (!date.isValid())
        return std::nullopt;
    const QTime time(ts.hour, ts.minute, ts.second, int(ts.fraction / 1000000));
    return Variant::dayNumberFromDateTime(QDateTime(date, time.isValid() ? time : QTime(0, 0)));
}

enum class Fetch { Integer, Real, Date, Text, Utf8, Binary };

Fetch fetchOf(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Int16:
    case ColumnKind::Int32:
    case ColumnKind::Bool:
        return Fetch::Integer;
    case ColumnKind::Double:
    case ColumnKind::Currency:
        return Fetch::Real;
    case ColumnKind::Date:
        return Fetch::Date;
    case ColumnKind::LongBinary:
        return Fetch::Binary;
    default:
        return Fetch::Text;
    }
}

// SQLite keeps text as UTF-8; its driver hands that out unchanged as
// SQL_C_CHAR but converts it, value by value, for SQL_C_WCHAR. Other
// drivers are asked for UTF-16, which is what they convert to reliably.
Fetch fetchOf(ColumnKind kind, Engine engine)
{
    if ((kind == ColumnKind::Text || kind == ColumnKind::LongText || kind == ColumnKind::Number)
        && engine == Engine::SQLite)
        return Fetch::Utf8;
    return fetchOf(kind);
}

QString fromWide(const SQLWCHAR *text, size_t chars)
{
    return QString(reinterpret_cast<const QChar *>(text), qsizetype(chars));
}

// A column's type name in UTF-8. A database declares few types, met again
// in every result: each is decoded once on a thread and shared after that.
QString typeNameFromUtf8(const char *bytes, size_t size)
{
    constexpr size_t kKept = 32;
    thread_local std::vector<std::pair<std::string, QString>> decoded;
    for (const auto &[utf8, name] : decoded) {
        if (utf8.size() == size && std::memcmp(utf8.data(), bytes, size) == 0)
            return name;
    }
    QString name = QString::fromUtf8(bytes, qsizetype(size));
    if (decoded.size() < kKept)
        decoded.emplace_back(std::string(bytes, size), name);
    return name;
}

// Reads a character column in pieces until the driver says it is complete;
// once the driver tells the remaining length, the rest comes in one piece.
// Each piece goes to append (its characters, without the terminating one).
// Returns false when the value is null. The first piece is read on the stack,
// as most values fit it; the rest in a buffer of the remaining length, or of
// bufferChars while the driver does not tell it.
template <typename Char, typename Append>
bool readInPieces(Statement &statement, SQLUSMALLINT c, SQLSMALLINT cType, size_t bufferChars, Append append)
{
    SQLLEN indicator = 0;
    Char first[kFirstPieceBytes / sizeof(Char)];
    std::unique_ptr<Char[]> rest;
    Char *buffer = first;
    size_t size = std::size(first);
    for (;;) {
        const SQLRETURN rc = SQLGetData(statement.handle(), c, cType, buffer, SQLLEN(size * sizeof(Char)), &indicator);
        if (rc == SQL_NO_DATA)
            break;
        statement.check(rc);
        if (indicator == SQL_NULL_DATA)
            return false;
        const size_t room = size - 1;
        const bool more = rc == SQL_SUCCESS_WITH_INFO
                          && (indicator == SQL_NO_TOTAL || size_t(indicator) / sizeof(Char) > room);
        append(buffer, more ? room : size_t(indicator) / sizeof(Char));
        if (!more)
            break;
        const size_t wanted = indicator == SQL_NO_TOTAL ? bufferChars : size_t(indicator) / sizeof(Char) - room + 1;
        if (!rest || wanted > size) {
            rest = std::make_unique_for_overwrite<Char[]>(wanted);
            buffer = rest.get();
            size = wanted;
        }
    }
    return true;
}

} // namespace

ColumnKind ResultReader::kindFor(SQLSMALLINT sqlType, const QString &typeName, SQLSMALLINT digits)
{
    if (sqlType == SQL_BIT || TableCatalog::isYesNoTypeName(typeName))
        return ColumnKind::Bool;
    if (TableInfo::sameName(typeName, QLatin1StringView("currency"))
        || TableInfo::sameName(typeName, QLatin1StringView("money")))
        return ColumnKind::Currency;
    switch (sqlType) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
        return ColumnKind::Int16;
    case SQL_INTEGER:
    case SQL_BIGINT:
        return ColumnKind::Int32;
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return digits == 0 ? ColumnKind::Int32 : ColumnKind::Double;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return ColumnKind::Double;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP:
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
        return ColumnKind::Date;
    case SQL_LONGVARCHAR:
    case SQL_WLONGVARCHAR:
        return ColumnKind::LongText;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return ColumnKind::LongBinary;
    default:
        return ColumnKind::Text;
    }
}

QList<ColumnKind> ResultReader::kindsOf(const QList<ColumnInfo> &columns)
{
    QList<ColumnKind> kinds;
    kinds.reserve(columns.size());
    for (const ColumnInfo &c : columns)
        kinds.append(c.kind);
    return kinds;
}

QList<ColumnInfo> ResultReader::describe(Statement &statement, const DeclaredColumn &declared)
{
    QList<ColumnInfo> columns;
    const SQLSMALLINT count = statement.columnCount();
    columns.reserve(count);
    // SQLite's driver speaks UTF-8, the engine's own text: asked directly,
    // it hands out its names as they are, where the wide calls have the
    // driver manager convert each one (more than the driver's own work).
    const bool utf8 = statement.session().engine() == Engine::SQLite;
    for (SQLUSMALLINT c = 1; c <= SQLUSMALLINT(count); ++c) {
        ColumnInfo info;
        SQLSMALLINT nullable = 0;
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT typeLength = 0;
        SQLLEN numeric = 0;
        bool typed = false;
        if (utf8) {
            SQLCHAR name[1024];
            statement.check(SQLDescribeCol(statement.handle(), c, name, SQLSMALLINT(sizeof name), &nameLength,
                                           &info.sqlType, &info.size, &info.digits, &nullable));
            info.name = QString::fromUtf8(reinterpret_cast<const char *>(name),
                                          qMin<qsizetype>(nameLength, qsizetype(sizeof name) - 1));
            if (const TableColumn *base = declared ? declared(int(c) - 1, info.name) : nullptr) {
                info.typeName = base->typeName;
                info.kind = kindFor(info.sqlType, info.typeName, info.digits);
                columns.append(std::move(info));
                continue;
            }
            char typeName[256];
            typed = SQL_SUCCEEDED(SQLColAttribute(statement.handle(), c, SQL_DESC_TYPE_NAME, typeName,
                                                  SQLSMALLINT(sizeof typeName), &typeLength, &numeric));
            if (typed)
                info.typeName = typeNameFromUtf8(typeName, size_t(qBound(qsizetype(0), qsizetype(typeLength),
                                                                         qsizetype(sizeof typeName) - 1)));
        } else {
            SQLWCHAR name[512];
            statement.check(SQLDescribeColW(statement.handle(), c, name, SQLSMALLINT(std::size(name)), &nameLength,
                                            &info.sqlType, &info.size, &info.digits, &nullable));
            info.name = fromWide(name, size_t(qMin<qsizetype>(nameLength, qsizetype(std::size(name)) - 1)));
            SQLWCHAR typeName[256];
            typed = SQL_SUCCEEDED(SQLColAttributeW(statement.handle(), c, SQL_DESC_TYPE_NAME, typeName,
                                                   SQLSMALLINT(sizeof typeName), &typeLength, &numeric));
            if (typed)
                info.typeName = fromWide(typeName,
                                         size_t(qMin<qsizetype>(typeLength / 2, qsizetype(std::size(typeName)) - 1)));
        }
        if (!typed)
            qCDebug(adoLog).noquote() << "The driver gave no type name for the column" << info.name
                                      << "- its kind follows its SQL type alone.";
        info.kind = kindFor(info.sqlType, info.typeName, info.digits);
        columns.append(std::move(info));
    }
    return columns;
}

bool ResultReader::read(Statement &statement, const QList<ColumnInfo> &columns, RowTable &table, bool rowByRow)
{
    bool blocks = !rowByRow;
    for (const ColumnInfo &c : columns) {
        if (c.lazy)
            continue;
        const Fetch f = fetchOf(c.kind);
        if (c.isLong() || f == Fetch::Binary || (f == Fetch::Text && (c.size == 0 || c.size > kMaxBoundChars)))
            blocks = false;
    }
    if (blocks)
        return readBlocks(statement, columns, table);
    readRows(statement, columns, table);
    return true;
}

bool ResultReader::readBlocks(Statement &statement, const QList<ColumnInfo> &columns, RowTable &table)
{
    struct Bound
    {
        int column;
        Fetch fetch;
        ColumnKind kind;
        SQLSMALLINT cType;
        size_t width; // bytes per row
        char *data = nullptr;
        SQLLEN *indicators = nullptr;
    };
    std::vector<Bound> bound;
    size_t rowBytes = 0;
    SQLULEN fetched = 0;
    const Engine engine = statement.session().engine();
    for (int i = 0; i < columns.size(); ++i) {
        const ColumnInfo &c = columns[i];
        if (c.lazy)
            continue;
        Bound b{i, fetchOf(c.kind, engine), c.kind, SQL_C_WCHAR, 0};
        switch (b.fetch) {
        case Fetch::Integer:
            b.width = sizeof(SQLBIGINT);
            b.cType = SQL_C_SBIGINT;
            break;
        case Fetch::Real:
            b.width = sizeof(SQLDOUBLE);
            b.cType = SQL_C_DOUBLE;
            break;
        case Fetch::Date:
            b.width = sizeof(SQL_TIMESTAMP_STRUCT);
            b.cType = SQL_C_TYPE_TIMESTAMP;
            break;
        case Fetch::Utf8:
            b.width = size_t(c.size) * 4 + 1;
            b.cType = SQL_C_CHAR;
            break; // up to four bytes a character
        default:
            b.width = (size_t(c.size) + 1) * sizeof(SQLWCHAR);
            break;
        }
        rowBytes += b.width + sizeof(SQLLEN);
        bound.push_back(b);
    }
    // Each column's values and indicators lie in one buffer, every array
    // aligned for the widest value the driver writes.
    const auto bytesFor = [&](size_t rows) {
        size_t bytes = 0;
        for (const Bound &b : bound)
            bytes += aligned(b.width * rows) + aligned(rows * sizeof(SQLLEN));
        return bytes;
    };

    // A result's rows come in blocks that grow with it, so that a small one
    // needs small buffers: the first block as many rows as the lent buffer
    // holds (at least kFirstBlockRows), each next one twice as many, up to
    // the rows that kBlockBytes hold.
    const size_t maxRows = std::clamp(kBlockBytes / qMax<size_t>(rowBytes, 1), kMinBlockRows, kMaxBlockRows);

    // The buffer is lent by the session; it goes back with the columns
    // unbound, also when a fetch throws. One that rows too wide for the
    // budget of a block made larger is not kept.
    struct Lent
    {
        Statement &statement;
        Session::FetchBuffer buffer;
        bool keep;
        ~Lent()
        {
            statement.closeCursor();
            if (keep)
                statement.session().keepFetchBuffer(std::move(buffer));
        }
    } lent{statement, statement.session().takeFetchBuffer(), maxRows * rowBytes <= kBlockBytes};

    size_t rows = std::min(maxRows, kFirstBlockRows);
    while (rows < maxRows && bytesFor(rows * 2) <= lent.buffer.capacity)
        rows *= 2;
    const auto bindBlock = [&] {
        const size_t bytes = bytesFor(rows);
        if (bytes > lent.buffer.capacity) {
            // What the buffer held is read already; nothing of it is kept, and
            // nothing of the new one is set before the driver writes it.
            lent.buffer.data.reset();
            lent.buffer.data = std::make_unique_for_overwrite<char[]>(bytes);
            lent.buffer.capacity = bytes;
        }
        char *p = lent.buffer.data.get();
        for (Bound &b : bound) {
            b.data = p;
            p += aligned(b.width * rows);
            b.indicators = reinterpret_cast<SQLLEN *>(p);
            p += aligned(rows * sizeof(SQLLEN));
        }
        statement.setRowArraySize(rows, &fetched);
        for (const Bound &b : bound)
            statement.check(SQLBindCol(statement.handle(), SQLUSMALLINT(b.column + 1), b.cType, b.data, SQLLEN(b.width),
                                       b.indicators));
    };
    bindBlock();

    bool whole = true;
    for (bool first = true;; first = false) {
        if (!first && fetched == rows && rows < maxRows) {
            rows = std::min(rows * 2, maxRows);
            bindBlock();
        }
        const SQLRETURN rc = SQLFetchScroll(statement.handle(), SQL_FETCH_NEXT, 0);
        if (rc == SQL_NO_DATA)
            break;
        statement.check(rc);
        for (SQLULEN r = 0; r < fetched; ++r) {
            const qsizetype row = table.appendRow();
            for (const Bound &b : bound) {
                const SQLLEN indicator = b.indicators[r];
                if (indicator == SQL_NULL_DATA) {
                    table.setNull(row, b.column);
                    continue;
                }
                const char *p = b.data + r * b.width;
                switch (b.fetch) {
                case Fetch::Integer: {
                    SQLBIGINT v;
                    std::memcpy(&v, p, sizeof v);
                    table.setInteger(row, b.column, v);
                    break;
                }
                case Fetch::Real: {
                    SQLDOUBLE v;
                    std::memcpy(&v, p, sizeof v);
                    table.setReal(row, b.column, v);
                    break;
                }
                case Fetch::Date: {
                    SQL_TIMESTAMP_STRUCT ts;
                    std::memcpy(&ts, p, sizeof ts);
                    if (const std::optional<double> day = dayNumber(ts))
                        table.setReal(row, b.column, *day);
                    else
                        table.setNull(row, b.column);
                    break;
                }
                case Fetch::Utf8:
                    if (indicator == SQL_NO_TOTAL || size_t(indicator) > b.width - 1) {
                        whole = false; // longer than the column's declared size
                        break;
                    }
                    if (b.kind == ColumnKind::Number)
                        table.set(row, b.column, ColumnValue::fromNumberText(QByteArrayView(p, qsizetype(indicator))));
                    else
                        table.setUtf8(row, b.column, p, qsizetype(indicator));
                    break;
                default:
                    if (indicator == SQL_NO_TOTAL || size_t(indicator) > b.width - sizeof(SQLWCHAR)) {
                        whole = false;
                        break;
                    }
                    table.setUtf16(row, b.column, reinterpret_cast<const char16_t *>(p),
                                   qsizetype(size_t(indicator) / sizeof(SQLWCHAR)));
                    break;
                }
            }
            if (!whole)
                break;
        }
        if (!whole)
            break;
    }
    statement.closeCursor();
    statement.setRowArraySize(1, nullptr);
    return whole;
}

void ResultReader::readRows(Statement &statement, const QList<ColumnInfo> &columns, RowTable &table)
{
    for (;;) {
        const SQLRETURN rc = SQLFetch(statement.handle());
        if (rc == SQL_NO_DATA)
            break;
        statement.check(rc);
        const qsizetype row = table.appendRow();
        for (int i = 0; i < columns.size(); ++i) {
            if (!columns[i].lazy)
                table.set(row, i, readValue(statement, i, columns[i].kind));
        }
    }
    statement.closeCursor();
}

Variant ResultReader::readValue(Statement &statement, int column, ColumnKind kind)
{
    const SQLUSMALLINT c = SQLUSMALLINT(column + 1);
    SQLLEN indicator = 0;
    switch (fetchOf(kind, statement.session().engine())) {
    case Fetch::Integer: {
        SQLBIGINT v = 0;
        statement.check(SQLGetData(statement.handle(), c, SQL_C_SBIGINT, &v, sizeof v, &indicator));
        return indicator == SQL_NULL_DATA ? Variant::null() : ColumnValue::fromInteger(v, kind);
    }
    case Fetch::Real: {
        SQLDOUBLE v = 0;
        statement.check(SQLGetData(statement.handle(), c, SQL_C_DOUBLE, &v, sizeof v, &indicator));
        return indicator == SQL_NULL_DATA ? Variant::null() : ColumnValue::fromReal(v, kind);
    }
    case Fetch::Date: {
        SQL_TIMESTAMP_STRUCT ts{};
        statement.check(SQLGetData(statement.handle(), c, SQL_C_TYPE_TIMESTAMP, &ts, sizeof ts, &indicator));
        const std::optional<double> day = indicator == SQL_NULL_DATA ? std::nullopt : dayNumber(ts);
        return day ? Variant::date(*day) : Variant::null();
    }
    case Fetch::Text: {
        QString text;
        if (!readInPieces<SQLWCHAR>(statement, c, SQL_C_WCHAR, 4096,
                                    [&](const SQLWCHAR *piece, size_t chars) { text.append(fromWide(piece, chars)); }))
            return Variant::null();
        return Variant(std::move(text));
    }
    case Fetch::Utf8: {
        // The pieces are joined as bytes and decoded once.
        QByteArray bytes;
        if (!readInPieces<char>(statement, c, SQL_C_CHAR, 8192,
                                [&](const char *piece, size_t chars) { bytes.append(piece, qsizetype(chars)); }))
            return Variant::null();
        if (kind == ColumnKind::Number)
            return ColumnValue::fromNumberText(bytes);
        return Variant(QString::fromUtf8(bytes));
    }
    case Fetch::Binary: {
        QByteArray bytes;
        char probe[1];
        SQLRETURN rc = SQLGetData(statement.handle(), c, SQL_C_BINARY, probe, 0, &indicator);
        if (rc == SQL_NO_DATA)
            return Variant(bytes);
        statement.check(rc);
        if (indicator == SQL_NULL_DATA)
            return Variant::null();
        if (indicator != SQL_NO_TOTAL) {
            // The length is known: one read into a buffer of exactly that size.
            bytes.resize(qsizetype(indicator));
            if (indicator == 0)
                return Variant(bytes);
            rc = SQLGetData(statement.handle(), c, SQL_C_BINARY, bytes.data(), indicator, &indicator);
            statement.check(rc);
            return Variant(bytes);
        }
        constexpr size_t piece = size_t(1) << 16;
        const auto buffer = std::make_unique_for_overwrite<char[]>(piece);
        for (;;) {
            rc = SQLGetData(statement.handle(), c, SQL_C_BINARY, buffer.get(), SQLLEN(piece), &indicator);
            if (rc == SQL_NO_DATA)
                break;
            statement.check(rc);
            const bool more = rc == SQL_SUCCESS_WITH_INFO;
            const size_t got = more ? piece : size_t(indicator);
            bytes.append(buffer.get(), qsizetype(got));
            if (!more)
                break;
        }
        return Variant(bytes);
    }
    }
    return Variant::null();
}

QList<QList<Variant>> ResultReader::readAll(Statement &statement)
{
    const QList<ColumnInfo> columns = describe(statement);
    RowTable table;
    table.reset(kindsOf(columns));
    readRows(statement, columns, table);
    QList<QList<Variant>> rows;
    for (qsizetype r = 0; r < table.rowCount(); ++r) {
        QList<Variant> row;
        for (int c = 0; c < table.columnCount(); ++c)
            row.append(table.value(r, c));
        rows.append(row);
    }
    return rows;
}

} // namespace ado
