#pragma once

#include <QString>

#include <stdexcept>

namespace frame {

// A failure whose error box has been shown already. It is raised on so that
// the callers of the failed step stop too, and the general error handler
// lets it pass without a second box.
class ReportedError : public std::runtime_error
{
public:
    explicit ReportedError(const QString &message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace frame
