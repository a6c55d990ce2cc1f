/*
 * Rejects text that is empty or all white space by raising an exception; the virtual method only
 * forwards to the static Check, so both give the same result.
 */
#include "Foundation/ICheckFunctionArgumentHelper_Unit.h"

#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"

using namespace Qt::StringLiterals;

void TCheckFunctionArgumentHelper::CheckStringArgumentNotEmptyOrWhiteSpace(const QString& a_value,
                                                                           const QString& a_header,
                                                                           const QString& a_argumentName) {
    Check(a_value, a_header, a_argumentName);
}

void TCheckFunctionArgumentHelper::Check(const QString& a_value, const QString& a_header,
                                         const QString& a_argumentName) {
    // One non-space character is enough to accept. Empty text skips the loop and reaches the throw
    // with length 0; two blanks report length 2.
    for (QChar c : a_value)
        if (!c.isSpace()) return;
    throw Exception(Format(u"[%s] Argument is null: %s! Length: %d, value: \"%s\"."_s,
                           {a_header, a_argumentName, a_value.size(), a_value}));
}
