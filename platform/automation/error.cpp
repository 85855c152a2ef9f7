#include "platform/automation/error.h"

#include <new>

namespace automation {

Error::Error(qint32 number, QString source, QString description)
    : m_number(number), m_source(std::move(source)), m_description(std::move(description)),
      m_what(m_description.toStdString())
{}

Error Error::withSource(const QString &source) const
{
    return Error(m_number, source, m_description);
}

Error Error::typeMismatch(const QString &source)
{
    return Error(TypeMismatch, source, QStringLiteral("Type mismatch"));
}

Error Error::overflow(const QString &source)
{
    return Error(Overflow, source, QStringLiteral("Overflow"));
}

Error Error::invalidUseOfNull(const QString &source)
{
    return Error(InvalidUseOfNull, source, QStringLiteral("Invalid use of Null"));
}

Error Error::objectRequired(const QString &source)
{
    return Error(ObjectRequired, source, QStringLiteral("Object required"));
}

Error Error::objectVariableNotSet(const QString &source)
{
    return Error(ObjectVariableNotSet, source, QStringLiteral("Object variable or With block variable not set"));
}

Error Error::memberNotFound(const QString &source)
{
    return Error(MemberNotFound, source, QStringLiteral("Object doesn't support this property or method"));
}

Error Error::wrongArgumentCount(const QString &source)
{
    return Error(WrongArgumentCount, source, QStringLiteral("Wrong number of arguments or invalid property assignment"));
}

Error Error::argumentNotOptional(const QString &source)
{
    return Error(ArgumentNotOptional, source, QStringLiteral("Argument not optional"));
}

Error Error::namedArgumentNotFound(const QString &source)
{
    return Error(NamedArgumentNotFound, source, QStringLiteral("Named argument not found"));
}

Error Error::wrongThread(const QString &source)
{
    return Error(WrongThread, source,
                 QStringLiteral("The application called an interface that was marshalled for a different thread."));
}

Error Error::fromCurrentException(const QString &source)
{
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return Error(Unexpected, source, QStringLiteral("No error is being handled"));
    try {
        std::rethrow_exception(current);
    } catch (const Error &e) {
        return e.source().isEmpty() && !source.isEmpty() ? e.withSource(source) : e;
    } catch (const std::bad_alloc &) {
        return Error(OutOfMemory, source, QStringLiteral("Out of memory"));
    } catch (const std::exception &e) {
        return Error(Failed, source, QString::fromUtf8(e.what()));
    } catch (...) {
        return Error(Unexpected, source, QStringLiteral("Unexpected failure"));
    }
}

} // namespace automation
