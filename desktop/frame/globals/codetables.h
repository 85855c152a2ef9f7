#pragma once

#include <QString>

namespace frame {

// Task status and priority codes, kept beside their texts.
inline constexpr int TaskStatusCompleted = 1;
inline constexpr int TaskStatusCancelled = 2;
inline constexpr int TaskStatusPostponed = 3;
inline constexpr int TaskStatusInProgress = 4;
inline constexpr int TaskStatusOverdue = 5;

inline constexpr int TaskPriorityLow = 1;
inline constexpr int TaskPriorityHigh = 2;
inline constexpr int TaskPriorityNone = 3;
inline constexpr int TaskPriorityNormal = 4;

// The display texts of the code tables; a code outside a table gives empty
// text.
QString DocumentTypeName(int code);   // 0 "Document", 1 "Template"
QString DocumentStatusName(int code); // 1 "In Progress", 2 "Completed", 3 "Deleted"
QString TaskStatusName(int code);     // 1 "Completed" ... 5 "Overdue"
QString TaskPriorityName(int code);   // 1 "Low", 2 "High", 3 "None", 4 "Normal"

} // namespace frame
