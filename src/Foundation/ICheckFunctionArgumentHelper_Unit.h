#pragma once
// Argument checks that reject empty text arguments with a message naming the argument.

#include <QString>

class ICheckFunctionArgumentHelper {
public:
    virtual ~ICheckFunctionArgumentHelper() = default;
    // Returns when a_value holds a character that is not white space; otherwise raises Exception
    // "[a_header] Argument is null: a_argumentName! Length: n, value: "a_value"."
    virtual void CheckStringArgumentNotEmptyOrWhiteSpace(const QString& a_value, const QString& a_header,
                                                         const QString& a_argumentName) = 0;
};

class TCheckFunctionArgumentHelper : public ICheckFunctionArgumentHelper {
public:
    void CheckStringArgumentNotEmptyOrWhiteSpace(const QString& a_value, const QString& a_header,
                                                 const QString& a_argumentName) override;

    // The same check without an object.
    static void Check(const QString& a_value, const QString& a_header, const QString& a_argumentName);
};
