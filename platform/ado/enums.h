#pragma once

namespace ado {

// The values are the platform's own, so callers that pass the numbers
// directly (as the suite's SQL routines do) mean the same thing. Each enum
// is scoped so that a number or a value of another enum cannot slip into a
// parameter unnoticed; `using enum` keeps the platform's names (adOpenKeyset,
// adLockOptimistic ...) in the namespace, where the suite's code names them.
enum class CursorLocation { adUseServer = 2, adUseClient = 3 };
using enum CursorLocation;

enum class CursorType {
    adOpenUnspecified = -1,
    adOpenForwardOnly = 0,
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3
};
using enum CursorType;

enum class LockType {
    adLockUnspecified = -1,
    adLockReadOnly = 1,
    adLockPessimistic = 2,
    adLockOptimistic = 3,
    adLockBatchOptimistic = 4,
};
using enum LockType;

// Only text commands are run; the other kinds are named so that a caller
// asking for one is refused by name.
enum class CommandType { adCmdUnspecified = -1, adCmdText = 1, adCmdTable = 2, adCmdStoredProc = 4 };
using enum CommandType;

enum class ObjectState { adStateClosed = 0, adStateOpen = 1 };
using enum ObjectState;

enum class EditMode { adEditNone = 0, adEditInProgress = 1, adEditAdd = 2 };
using enum EditMode;

enum class SearchDirection { adSearchBackward = -1, adSearchForward = 1 };
using enum SearchDirection;

// Field types as the platform numbers them, for callers that look at them.
enum class DataType {
    adEmpty = 0,
    adSmallInt = 2,
    adInteger = 3,
    adDouble = 5,
    adCurrency = 6,
    adDate = 7,
    adBoolean = 11,
    adVarWChar = 202,
    adLongVarWChar = 203,
    adLongVarBinary = 205,
};
using enum DataType;

// The database engine behind a connection, for the few places that must
// know (dialect differences the layer cannot hide).
enum class Engine { Unknown, SQLite, PostgreSQL };

} // namespace ado
