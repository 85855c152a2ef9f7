#pragma once

#include <QString>

#include <exception>
#include <string>

namespace mail {

// A message that cannot be built as asked: an address that is not one plain
// address, an attachment that cannot be read. The message names what is
// wrong (the address, the file), never the text of the mail.
class Error : public std::exception
{
public:
    explicit Error(QString message) : m_message(std::move(message)), m_what(m_message.toStdString()) {}

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    QString m_message;
    std::string m_what;
};

} // namespace mail
