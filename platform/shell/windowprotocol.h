#pragma once

#include "platform/shell/windowmessage.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace shell {

// What crosses a window socket, and how the sockets are named. One request
// per connection and one answer; both sides are the same user on the same
// machine, so numbers go in the machine's own byte order.
//
// Both sides check the other's user on the connected socket (SO_PEERCRED):
// the private folder keeps others out, the check keeps out a socket that
// reached us by some other way.
//
// Request: "TWM1", kind (1 find, 2 message), which parts of the query are
// given (bit 0 class, bit 1 caption), two reserved bytes, the byte lengths
// of class and caption (UTF-8, at most MaxTextBytes each), the message
// number, four reserved bytes, wParam, lParam, then the class and the
// caption. Answer: "TWR1", whether the window is the one asked for (and
// for a message, handled it), three reserved bytes, the handler's result.
//
// Socket names: "<class hash>-<caption hash>-<pid>-<serial>.sock", each
// hash 12 hex digits of SHA-256 (of the case-folded class, of the caption
// as is): any caption fits a short socket path, and a finder can pick the
// candidates of a class or a caption by name alone. Hashes can collide;
// the receiver compares the real class and caption before it answers.
class WindowProtocol
{
public:
    enum class Kind : quint8 {
        Find = 1,
        Message = 2,
    };

    struct Request
    {
        Kind kind = Kind::Find;
        WindowQuery query;
        WindowMessage message;
    };

    struct Answer
    {
        bool matched = false;
        qint64 result = 0;
    };

    enum class Decoded {
        Incomplete,
        Complete,
        Invalid,
    };

    struct Decoding
    {
        Decoded state = Decoded::Incomplete;
        Request request; // when Complete
    };

    static constexpr qsizetype MaxTextBytes = 65536;
    static constexpr qsizetype AnswerSize = 16;
    static constexpr qsizetype MaxRequestSize = 40 + 2 * MaxTextBytes;

    static QByteArray encode(const Request &request);
    // What the bytes that came so far hold.
    static Decoding decode(const QByteArray &bytes);
    static QByteArray encode(const Answer &answer);
    static std::optional<Answer> decodeAnswer(const QByteArray &bytes);

    static QString classHash(const QString &className);
    static QString captionHash(const QString &caption);
    static QString socketName(const QString &className, const QString &caption, qint64 pid, quint32 serial);
    // Whether a socket's file name could be that of a window the query asks
    // for (hash parts only).
    static bool nameMatches(const QString &fileName, const WindowQuery &query);

    // Whether the process at the other end of a connected socket runs as
    // the user of this one.
    static bool isOwnUser(qintptr socketDescriptor);
};

} // namespace shell
