#include "platform/shell/commandline.h"

#include <QRegularExpression>

namespace shell {

CommandLine::CommandLine(QString program, QStringList arguments)
    : m_program(std::move(program)), m_arguments(std::move(arguments))
{}

CommandLine CommandLine::parse(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    QStringList words = text.split(blanks, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    QString program = words.takeFirst();
    return CommandLine(std::move(program), std::move(words));
}

QString CommandLine::text() const
{
    QStringList words{m_program};
    words += m_arguments;
    return words.join(u' ');
}

} // namespace shell
